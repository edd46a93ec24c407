#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the found entity is a mining tobrin.
struct WorkerIsMiningCheckerData : TutorialCheckerData {
    // A finder of an entity.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WorkerIsMiningCheckerData>& type) {
        type.Name("WorkerIsMiningCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &WorkerIsMiningCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
