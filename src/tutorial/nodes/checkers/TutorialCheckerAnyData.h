#pragma once

#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes when one of its children passes.
struct TutorialCheckerAnyData : TutorialCheckerData {
    // Child checkers, in order.
    std::vector<SerializableGuid> Checkers;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialCheckerAnyData>& type) {
        type.Name("TutorialCheckerAnyData")
            .Base<TutorialCheckerData>()
            .Field("Checkers", &TutorialCheckerAnyData::Checkers);
    }
};

}  // namespace tobrins::tutorial
