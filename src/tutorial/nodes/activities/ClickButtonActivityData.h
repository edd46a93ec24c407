#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Presses a button for the player.
struct ClickButtonActivityData : TutorialActivityData {
    // The finder of the object that carries the button.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ClickButtonActivityData>& type) {
        type.Name("ClickButtonActivityData")
            .Base<TutorialActivityData>()
            .Field("Finder", &ClickButtonActivityData::Finder);
    }
};

}  // namespace tobrins::tutorial
