#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes once the shaft of the found type has begun to fill.
struct ShaftFillStartedCheckerData : TutorialCheckerData {
    // A finder of a shaft type.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftFillStartedCheckerData>& type) {
        type.Name("ShaftFillStartedCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &ShaftFillStartedCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
