#pragma once

#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes when its children have held for a while of device time.
struct DelayedCheckerData : TutorialCheckerData {
    // Child checkers, in order.
    std::vector<SerializableGuid> Checkers;
    // How long the children must hold.
    float DelaySeconds = 0.0f;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DelayedCheckerData>& type) {
        type.Name("DelayedCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Checkers", &DelayedCheckerData::Checkers)
            .Field("DelaySeconds", &DelayedCheckerData::DelaySeconds);
    }
};

}  // namespace tobrins::tutorial
