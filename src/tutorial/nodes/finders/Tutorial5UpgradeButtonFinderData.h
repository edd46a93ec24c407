#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the level-up button of the shaft of the type another finder names.
struct Tutorial5UpgradeButtonFinderData : TutorialFinderData {
    // A finder of a shaft type.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Tutorial5UpgradeButtonFinderData>& type) {
        type.Name("Tutorial5UpgradeButtonFinderData")
            .Base<TutorialFinderData>()
            .Field("Finder", &Tutorial5UpgradeButtonFinderData::Finder);
    }
};

}  // namespace tobrins::tutorial
