#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the shaft of the found type is activated.
struct ShaftActivatedCheckerData : TutorialCheckerData {
    // A finder of a shaft type.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftActivatedCheckerData>& type) {
        type.Name("ShaftActivatedCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &ShaftActivatedCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
