#pragma once

#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes when all of its children pass.
struct TutorialCheckerAllData : TutorialCheckerData {
    // Child checkers, in order.
    std::vector<SerializableGuid> Checkers;
    // Asks every child on every check, also after one failed.
    bool TickAll = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialCheckerAllData>& type) {
        type.Name("TutorialCheckerAllData")
            .Base<TutorialCheckerData>()
            .Field("Checkers", &TutorialCheckerAllData::Checkers)
            .Field("TickAll", &TutorialCheckerAllData::TickAll);
    }
};

}  // namespace tobrins::tutorial
