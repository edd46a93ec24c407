#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes on the player's first visit of a live event, before its first level.
struct FirstEventLaunchCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<FirstEventLaunchCheckerData>& type) {
        type.Name("FirstEventLaunchCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
