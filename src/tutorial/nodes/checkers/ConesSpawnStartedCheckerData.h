#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while whether the first cone came onto the field equals State.
struct ConesSpawnStartedCheckerData : TutorialCheckerData {
    bool State = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ConesSpawnStartedCheckerData>& type) {
        type.Name("ConesSpawnStartedCheckerData")
            .Base<TutorialCheckerData>()
            .Field("State", &ConesSpawnStartedCheckerData::State);
    }
};

}  // namespace tobrins::tutorial
