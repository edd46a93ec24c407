#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"
#include "tutorial/nodes/activities/DragAnimationData.h"

namespace tobrins::tutorial {

// Drags with the hand between two cells that finders name.
struct DragAnimationDynamicActivityData : DragAnimationData {
    // Finders of the start and end cell.
    SerializableGuid FinderFrom;
    SerializableGuid FinderTo;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DragAnimationDynamicActivityData>& type) {
        type.Name("DragAnimationDynamicActivityData")
            .Base<DragAnimationData>()
            .Field("FinderFrom", &DragAnimationDynamicActivityData::FinderFrom)
            .Field("FinderTo", &DragAnimationDynamicActivityData::FinderTo);
    }
};

}  // namespace tobrins::tutorial
