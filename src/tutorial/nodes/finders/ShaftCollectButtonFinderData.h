#pragma once

#include "common/ShaftType.h"
#include "common/ShaftTypeReflection.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the collect button of the first shaft of a type.
struct ShaftCollectButtonFinderData : TutorialFinderData {
    common::ShaftType ShaftType = common::ShaftType::First;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftCollectButtonFinderData>& type) {
        type.Name("ShaftCollectButtonFinderData")
            .Base<TutorialFinderData>()
            .Field("ShaftType", &ShaftCollectButtonFinderData::ShaftType);
    }
};

}  // namespace tobrins::tutorial
