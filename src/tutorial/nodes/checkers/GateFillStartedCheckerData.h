#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes once the field's first gate has begun to fill.
struct GateFillStartedCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GateFillStartedCheckerData>& type) {
        type.Name("GateFillStartedCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
