#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Makes the next doubled-income boost free of an ad.
struct DoubleIncomeFreeActivityData : TutorialActivityData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DoubleIncomeFreeActivityData>& type) {
        type.Name("DoubleIncomeFreeActivityData").Base<TutorialActivityData>();
    }
};

}  // namespace tobrins::tutorial
