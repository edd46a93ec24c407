#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the HUD's buy button can buy a tobrin.
struct CanBuyWorkerCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CanBuyWorkerCheckerData>& type) {
        type.Name("CanBuyWorkerCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
