#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes once any filled entity reported a change after the activation.
struct ObstacleDestroyedCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ObstacleDestroyedCheckerData>& type) {
        type.Name("ObstacleDestroyedCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
