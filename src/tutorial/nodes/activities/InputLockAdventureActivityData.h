#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Switches taps on the adventure's cells on or off, and leaves them so.
struct InputLockAdventureActivityData : TutorialActivityData {
    bool AdventureClickUnlocked = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<InputLockAdventureActivityData>& type) {
        type.Name("InputLockAdventureActivityData")
            .Base<TutorialActivityData>()
            .Field("AdventureClickUnlocked", &InputLockAdventureActivityData::AdventureClickUnlocked);
    }
};

}  // namespace tobrins::tutorial
