#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while a tobrin stands on the found cell.
struct WorkerAtPositionDynamicCheckerData : TutorialCheckerData {
    // A finder of a cell.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WorkerAtPositionDynamicCheckerData>& type) {
        type.Name("WorkerAtPositionDynamicCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &WorkerAtPositionDynamicCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
