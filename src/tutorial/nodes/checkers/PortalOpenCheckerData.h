#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes once the field's portal is filled.
struct PortalOpenCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PortalOpenCheckerData>& type) {
        type.Name("PortalOpenCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
