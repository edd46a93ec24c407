#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Unlocks the shafts' automation for the player.
struct UnlockAutomationMechanicsData : TutorialActivityData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<UnlockAutomationMechanicsData>& type) {
        type.Name("UnlockAutomationMechanicsData").Base<TutorialActivityData>();
    }
};

}  // namespace tobrins::tutorial
