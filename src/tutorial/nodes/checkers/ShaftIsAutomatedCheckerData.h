#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the shaft of the found type is automated.
struct ShaftIsAutomatedCheckerData : TutorialCheckerData {
    // A finder of a shaft type.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftIsAutomatedCheckerData>& type) {
        type.Name("ShaftIsAutomatedCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &ShaftIsAutomatedCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
