#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the shaft of the found type is filled.
struct ShaftFillCompleteCheckerData : TutorialCheckerData {
    // A finder of a shaft type.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftFillCompleteCheckerData>& type) {
        type.Name("ShaftFillCompleteCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &ShaftFillCompleteCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
