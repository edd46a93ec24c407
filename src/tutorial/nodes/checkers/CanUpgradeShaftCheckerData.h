#pragma once

#include "common/ShaftType.h"
#include "common/ShaftTypeReflection.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the coins pay for a level of the shaft of the type.
struct CanUpgradeShaftCheckerData : TutorialCheckerData {
    common::ShaftType ShaftType = common::ShaftType::First;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CanUpgradeShaftCheckerData>& type) {
        type.Name("CanUpgradeShaftCheckerData")
            .Base<TutorialCheckerData>()
            .Field("ShaftType", &CanUpgradeShaftCheckerData::ShaftType);
    }
};

}  // namespace tobrins::tutorial
