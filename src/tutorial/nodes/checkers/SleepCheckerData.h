#pragma once

#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Asks its children only once a while of frame time has passed.
struct SleepCheckerData : TutorialCheckerData {
    // Child checkers, in order.
    std::vector<SerializableGuid> Checkers;
    // How long to wait before the children count.
    float SleepSeconds = 0.0f;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SleepCheckerData>& type) {
        type.Name("SleepCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Checkers", &SleepCheckerData::Checkers)
            .Field("SleepSeconds", &SleepCheckerData::SleepSeconds);
    }
};

}  // namespace tobrins::tutorial
