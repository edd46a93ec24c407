#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the found entity is filled.
struct EntityIsFilledCheckerData : TutorialCheckerData {
    // A finder of a filled entity.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EntityIsFilledCheckerData>& type) {
        type.Name("EntityIsFilledCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &EntityIsFilledCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
