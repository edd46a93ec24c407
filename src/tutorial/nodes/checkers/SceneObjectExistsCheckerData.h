#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the found scene object exists.
struct SceneObjectExistsCheckerData : TutorialCheckerData {
    // A finder of a scene object.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SceneObjectExistsCheckerData>& type) {
        type.Name("SceneObjectExistsCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &SceneObjectExistsCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
