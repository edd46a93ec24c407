#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the player holds at least the jettons the mini-game's hint waits for.
struct HasEnoughJettonsForPlayingCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<HasEnoughJettonsForPlayingCheckerData>& type) {
        type.Name("HasEnoughJettonsForPlayingCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
