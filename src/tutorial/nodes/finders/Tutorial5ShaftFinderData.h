#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the shaft type a bonus-level lesson chose.
struct Tutorial5ShaftFinderData : TutorialFinderData {
    // Not read.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Tutorial5ShaftFinderData>& type) {
        type.Name("Tutorial5ShaftFinderData")
            .Base<TutorialFinderData>()
            .Field("Finder", &Tutorial5ShaftFinderData::Finder);
    }
};

}  // namespace tobrins::tutorial
