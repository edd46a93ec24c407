#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes once the portal is filled and every shaft but the smithy is active.
struct CanGoToNextLevelCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CanGoToNextLevelCheckerData>& type) {
        type.Name("CanGoToNextLevelCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
