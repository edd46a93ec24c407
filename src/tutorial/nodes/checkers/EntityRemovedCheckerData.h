#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes once the entity found at the activation has left the field.
struct EntityRemovedCheckerData : TutorialCheckerData {
    // A finder of an entity.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EntityRemovedCheckerData>& type) {
        type.Name("EntityRemovedCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &EntityRemovedCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
