#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the automate button of the first shaft of the type another finder names.
struct ShaftAutomateButtonFinderData : TutorialFinderData {
    // A finder of a shaft type.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftAutomateButtonFinderData>& type) {
        type.Name("ShaftAutomateButtonFinderData")
            .Base<TutorialFinderData>()
            .Field("Finder", &ShaftAutomateButtonFinderData::Finder);
    }
};

}  // namespace tobrins::tutorial
