#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the found cell is not (0, 0), which finders answer when they find nothing.
struct FieldPositionIsValidCheckerData : TutorialCheckerData {
    // A finder of a cell.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<FieldPositionIsValidCheckerData>& type) {
        type.Name("FieldPositionIsValidCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &FieldPositionIsValidCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
