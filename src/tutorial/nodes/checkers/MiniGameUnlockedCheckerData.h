#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the HUD shows the mini-game button.
struct MiniGameUnlockedCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MiniGameUnlockedCheckerData>& type) {
        type.Name("MiniGameUnlockedCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
