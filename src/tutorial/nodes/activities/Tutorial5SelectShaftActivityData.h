#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Chooses the shaft to teach bonus levels on, when its step ends.
struct Tutorial5SelectShaftActivityData : TutorialActivityData {
    // The shaft finder that receives the chosen type.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Tutorial5SelectShaftActivityData>& type) {
        type.Name("Tutorial5SelectShaftActivityData")
            .Base<TutorialActivityData>()
            .Field("Finder", &Tutorial5SelectShaftActivityData::Finder);
    }
};

}  // namespace tobrins::tutorial
