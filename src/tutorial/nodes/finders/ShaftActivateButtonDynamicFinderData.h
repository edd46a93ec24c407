#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the activate button of the shaft another finder names.
struct ShaftActivateButtonDynamicFinderData : TutorialFinderData {
    // A finder of an entity.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftActivateButtonDynamicFinderData>& type) {
        type.Name("ShaftActivateButtonDynamicFinderData")
            .Base<TutorialFinderData>()
            .Field("Finder", &ShaftActivateButtonDynamicFinderData::Finder);
    }
};

}  // namespace tobrins::tutorial
