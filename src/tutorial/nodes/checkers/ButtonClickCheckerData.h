#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes on the frame after one of the found buttons was clicked.
struct ButtonClickCheckerData : TutorialCheckerData {
    // A finder of one scene object or of a list of them.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ButtonClickCheckerData>& type) {
        type.Name("ButtonClickCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &ButtonClickCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
