#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while nothing stands on the found cell.
struct PositionIsEmptyCheckerData : TutorialCheckerData {
    // A finder of a cell.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PositionIsEmptyCheckerData>& type) {
        type.Name("PositionIsEmptyCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &PositionIsEmptyCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
