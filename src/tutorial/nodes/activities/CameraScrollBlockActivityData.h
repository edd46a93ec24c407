#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Switches the camera's scrolling on or off, and leaves it so.
struct CameraScrollBlockActivityData : TutorialActivityData {
    bool ScrollUnlocked = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CameraScrollBlockActivityData>& type) {
        type.Name("CameraScrollBlockActivityData")
            .Base<TutorialActivityData>()
            .Field("ScrollUnlocked", &CameraScrollBlockActivityData::ScrollUnlocked);
    }
};

}  // namespace tobrins::tutorial
