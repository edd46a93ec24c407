/*
 * Carries no settings of its own: the type alone tells the request apart, and its description adds
 * just a name to the base's.
 */
#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Brings the camera to the smithy.
struct MoveCameraToSmithyActivityData : TutorialActivityData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MoveCameraToSmithyActivityData>& type) {
        type.Name("MoveCameraToSmithyActivityData").Base<TutorialActivityData>();
    }
};

}  // namespace tobrins::tutorial
