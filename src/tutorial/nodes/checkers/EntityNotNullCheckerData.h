#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the finder finds an entity.
struct EntityNotNullCheckerData : TutorialCheckerData {
    // A finder of an entity.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EntityNotNullCheckerData>& type) {
        type.Name("EntityNotNullCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &EntityNotNullCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
