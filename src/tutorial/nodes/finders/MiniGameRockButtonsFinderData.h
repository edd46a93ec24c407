#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the crate buttons of the storage mini-game's grid.
struct MiniGameRockButtonsFinderData : TutorialFinderData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MiniGameRockButtonsFinderData>& type) {
        type.Name("MiniGameRockButtonsFinderData").Base<TutorialFinderData>();
    }
};

}  // namespace tobrins::tutorial
