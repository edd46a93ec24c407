#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while a tobrin can walk from the cannon to the front of the portal.
struct PortalAccessCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PortalAccessCheckerData>& type) {
        type.Name("PortalAccessCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
