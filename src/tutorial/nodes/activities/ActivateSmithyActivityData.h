#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Switches the smithy on and automates it.
struct ActivateSmithyActivityData : TutorialActivityData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ActivateSmithyActivityData>& type) {
        type.Name("ActivateSmithyActivityData").Base<TutorialActivityData>();
    }
};

}  // namespace tobrins::tutorial
