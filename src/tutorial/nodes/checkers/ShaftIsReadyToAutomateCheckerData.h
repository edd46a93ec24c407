#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the shaft of the found type can be automated now.
struct ShaftIsReadyToAutomateCheckerData : TutorialCheckerData {
    // A finder of a shaft type.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftIsReadyToAutomateCheckerData>& type) {
        type.Name("ShaftIsReadyToAutomateCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &ShaftIsReadyToAutomateCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
