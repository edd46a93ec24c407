#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while a shaft of the found type is activated and not automated.
struct ShaftAutomateReadyCheckerData : TutorialCheckerData {
    // A finder of a shaft type.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftAutomateReadyCheckerData>& type) {
        type.Name("ShaftAutomateReadyCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &ShaftAutomateReadyCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
