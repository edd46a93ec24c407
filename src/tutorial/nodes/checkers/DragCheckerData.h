#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"
#include "tutorial/nodes/checkers/TutorialDragType.h"

namespace tobrins::tutorial {

// Passes while the last drag of the chosen end was the drag of the found entity.
struct DragCheckerData : TutorialCheckerData {
    // A finder of an entity.
    SerializableGuid Finder;
    TutorialDragType DragType = TutorialDragType::Begin;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DragCheckerData>& type) {
        type.Name("DragCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &DragCheckerData::Finder)
            .Field("DragType", &DragCheckerData::DragType);
    }
};

}  // namespace tobrins::tutorial
