#pragma once

#include "common/ShaftType.h"
#include "common/ShaftTypeReflection.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the level-up button of the first shaft of a type.
struct ShaftUpgradeButtonFinderData : TutorialFinderData {
    common::ShaftType ShaftType = common::ShaftType::First;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftUpgradeButtonFinderData>& type) {
        type.Name("ShaftUpgradeButtonFinderData")
            .Base<TutorialFinderData>()
            .Field("ShaftType", &ShaftUpgradeButtonFinderData::ShaftType);
    }
};

}  // namespace tobrins::tutorial
