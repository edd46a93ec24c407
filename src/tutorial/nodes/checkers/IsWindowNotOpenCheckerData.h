#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while nothing but the HUD covers the field: no other window, no popup, no input block.
struct IsWindowNotOpenCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<IsWindowNotOpenCheckerData>& type) {
        type.Name("IsWindowNotOpenCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
