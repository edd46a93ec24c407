#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the help button of the cones popup's progress bar.
struct ConesInfoButtonData : TutorialFinderData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ConesInfoButtonData>& type) {
        type.Name("ConesInfoButtonData").Base<TutorialFinderData>();
    }
};

}  // namespace tobrins::tutorial
