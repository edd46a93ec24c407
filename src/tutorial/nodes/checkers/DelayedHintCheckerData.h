#pragma once

#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes when its children have held for a while of frame time; one such timer counts per frame.
struct DelayedHintCheckerData : TutorialCheckerData {
    // Child checkers, in order.
    std::vector<SerializableGuid> Checkers;
    // How long the children must hold.
    float DelaySeconds = 0.0f;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DelayedHintCheckerData>& type) {
        type.Name("DelayedHintCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Checkers", &DelayedHintCheckerData::Checkers)
            .Field("DelaySeconds", &DelayedHintCheckerData::DelaySeconds);
    }
};

}  // namespace tobrins::tutorial
