#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the collect button of the shaft of the type another finder names.
struct ShaftRewardButtonFinderData : TutorialFinderData {
    // A finder of a shaft type.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftRewardButtonFinderData>& type) {
        type.Name("ShaftRewardButtonFinderData")
            .Base<TutorialFinderData>()
            .Field("Finder", &ShaftRewardButtonFinderData::Finder);
    }
};

}  // namespace tobrins::tutorial
