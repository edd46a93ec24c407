#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"
#include "tutorial/graph/TutorialCheckPointGroup.h"

namespace tobrins::tutorial {

// Forgets the saved progress of a checkpoint group when its step ends.
struct ClearCheckpointGroupActivityData : TutorialActivityData {
    TutorialCheckPointGroup Group;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ClearCheckpointGroupActivityData>& type) {
        type.Name("ClearCheckpointGroupActivityData")
            .Base<TutorialActivityData>()
            .Field("Group", &ClearCheckpointGroupActivityData::Group);
    }
};

}  // namespace tobrins::tutorial
