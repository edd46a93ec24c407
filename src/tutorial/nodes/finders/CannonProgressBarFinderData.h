#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the progress bar of the cannon's overlay.
struct CannonProgressBarFinderData : TutorialFinderData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CannonProgressBarFinderData>& type) {
        type.Name("CannonProgressBarFinderData").Base<TutorialFinderData>();
    }
};

}  // namespace tobrins::tutorial
