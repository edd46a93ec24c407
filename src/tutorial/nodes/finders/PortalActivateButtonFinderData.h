#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the activate button of the portal's overlay.
struct PortalActivateButtonFinderData : TutorialFinderData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PortalActivateButtonFinderData>& type) {
        type.Name("PortalActivateButtonFinderData").Base<TutorialFinderData>();
    }
};

}  // namespace tobrins::tutorial
