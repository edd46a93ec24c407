#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckPointBaseData.h"

namespace tobrins::tutorial {

// Where a sequence starts when no checkpoint of it was saved.
struct TutorialBeginData : TutorialCheckPointBaseData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialBeginData>& type) {
        type.Name("TutorialBeginData").Base<TutorialCheckPointBaseData>();
    }
};

}  // namespace tobrins::tutorial
