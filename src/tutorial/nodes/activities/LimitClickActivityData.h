#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Lets field taps reach one entity only, for the length of a step.
struct LimitClickActivityData : TutorialActivityData {
    // The finder of the entity.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LimitClickActivityData>& type) {
        type.Name("LimitClickActivityData")
            .Base<TutorialActivityData>()
            .Field("Finder", &LimitClickActivityData::Finder);
    }
};

}  // namespace tobrins::tutorial
