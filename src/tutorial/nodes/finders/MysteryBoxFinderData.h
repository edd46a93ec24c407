#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names where the first mystery barrel is, or was.
struct MysteryBoxFinderData : TutorialFinderData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MysteryBoxFinderData>& type) {
        type.Name("MysteryBoxFinderData").Base<TutorialFinderData>();
    }
};

}  // namespace tobrins::tutorial
