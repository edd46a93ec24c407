#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the shaft of the found type can be automated, now or after a card upgrade.
struct ShaftEnoughResourcesToAutomateCheckerData : TutorialCheckerData {
    // A finder of a shaft type.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftEnoughResourcesToAutomateCheckerData>& type) {
        type.Name("ShaftEnoughResourcesToAutomateCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &ShaftEnoughResourcesToAutomateCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
