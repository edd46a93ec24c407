#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while no tobrin stands on the found cell and a tobrin there could mine.
struct MiningPositionIsValidCheckerData : TutorialCheckerData {
    // A finder of a cell.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MiningPositionIsValidCheckerData>& type) {
        type.Name("MiningPositionIsValidCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &MiningPositionIsValidCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
