#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names a free cell in front of the portal.
struct PositionNearPortalFinderData : TutorialFinderData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PositionNearPortalFinderData>& type) {
        type.Name("PositionNearPortalFinderData").Base<TutorialFinderData>();
    }
};

}  // namespace tobrins::tutorial
