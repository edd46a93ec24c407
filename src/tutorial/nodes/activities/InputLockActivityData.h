#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Switches the UI limit and the field's taps and drags, and leaves them so.
struct InputLockActivityData : TutorialActivityData {
    // The UI takes every touch (true) or only the interactable objects' (false).
    bool UiUnlocked = false;
    bool ClickUnlocked = false;
    bool DragUnlocked = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<InputLockActivityData>& type) {
        type.Name("InputLockActivityData")
            .Base<TutorialActivityData>()
            .Field("UiUnlocked", &InputLockActivityData::UiUnlocked)
            .Field("ClickUnlocked", &InputLockActivityData::ClickUnlocked)
            .Field("DragUnlocked", &InputLockActivityData::DragUnlocked);
    }
};

}  // namespace tobrins::tutorial
