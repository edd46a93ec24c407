#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Makes dropped tobrins mine the nearest gate first, for the step.
struct PrioritizeGateMiningActivityData : TutorialActivityData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PrioritizeGateMiningActivityData>& type) {
        type.Name("PrioritizeGateMiningActivityData").Base<TutorialActivityData>();
    }
};

}  // namespace tobrins::tutorial
