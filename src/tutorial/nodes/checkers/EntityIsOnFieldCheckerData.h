#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the found entity is on the field.
struct EntityIsOnFieldCheckerData : TutorialCheckerData {
    // A finder of an entity.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EntityIsOnFieldCheckerData>& type) {
        type.Name("EntityIsOnFieldCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &EntityIsOnFieldCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
