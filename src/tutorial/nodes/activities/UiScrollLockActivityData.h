#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Holds a list still while its step runs.
struct UiScrollLockActivityData : TutorialActivityData {
    // The finder of the object that carries the scroll view.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<UiScrollLockActivityData>& type) {
        type.Name("UiScrollLockActivityData")
            .Base<TutorialActivityData>()
            .Field("Finder", &UiScrollLockActivityData::Finder);
    }
};

}  // namespace tobrins::tutorial
