#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the shaft of the found type is filled and waits to be activated.
struct ShaftActivationCheckerData : TutorialCheckerData {
    // A finder of a shaft type.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftActivationCheckerData>& type) {
        type.Name("ShaftActivationCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &ShaftActivationCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
