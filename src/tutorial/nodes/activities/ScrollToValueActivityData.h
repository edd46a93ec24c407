#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Scrolls a list to a vertical place.
struct ScrollToValueActivityData : TutorialActivityData {
    // The finder of the object that carries the scroll view.
    SerializableGuid Finder;
    // 0 (bottom) to 1 (top).
    float Value = 0.0f;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ScrollToValueActivityData>& type) {
        type.Name("ScrollToValueActivityData")
            .Base<TutorialActivityData>()
            .Field("Finder", &ScrollToValueActivityData::Finder)
            .Field("Value", &ScrollToValueActivityData::Value);
    }
};

}  // namespace tobrins::tutorial
