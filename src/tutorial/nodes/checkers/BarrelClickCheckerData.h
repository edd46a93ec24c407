#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes once per tap on a barrel.
struct BarrelClickCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BarrelClickCheckerData>& type) {
        type.Name("BarrelClickCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
