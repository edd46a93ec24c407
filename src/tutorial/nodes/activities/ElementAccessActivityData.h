#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Lets UI objects take touches while the UI is limited, for the length of a step.
struct ElementAccessActivityData : TutorialActivityData {
    // The finder of one object or of a list of objects.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ElementAccessActivityData>& type) {
        type.Name("ElementAccessActivityData")
            .Base<TutorialActivityData>()
            .Field("Finder", &ElementAccessActivityData::Finder);
    }
};

}  // namespace tobrins::tutorial
