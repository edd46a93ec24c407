#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialObjectData.h"

namespace tobrins::tutorial {

// The base of every activity record.
struct TutorialActivityData : TutorialObjectData {
    // The step or checkpoint that runs the activity; not read.
    SerializableGuid Step;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialActivityData>& type) {
        type.Name("TutorialActivityData")
            .Base<TutorialObjectData>()
            .Field("Step", &TutorialActivityData::Step);
    }
};

}  // namespace tobrins::tutorial
