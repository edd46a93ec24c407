#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while some activated shaft's next bonus level is within the coins' reach.
struct ShaftBonusLevelAnyCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftBonusLevelAnyCheckerData>& type) {
        type.Name("ShaftBonusLevelAnyCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
