#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the portal's activation (its cut-scene and rewards) runs.
struct PortalActivationCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PortalActivationCheckerData>& type) {
        type.Name("PortalActivationCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
