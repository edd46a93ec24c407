#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the cell a tobrin would mine from.
struct PositionForMiningFinderData : TutorialFinderData {
    // A finder of a tobrin.
    SerializableGuid WorkerFinder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PositionForMiningFinderData>& type) {
        type.Name("PositionForMiningFinderData")
            .Base<TutorialFinderData>()
            .Field("WorkerFinder", &PositionForMiningFinderData::WorkerFinder);
    }
};

}  // namespace tobrins::tutorial
