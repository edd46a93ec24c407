#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names where the first barrel is, or was.
struct BarrelFinderData : TutorialFinderData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BarrelFinderData>& type) {
        type.Name("BarrelFinderData").Base<TutorialFinderData>();
    }
};

}  // namespace tobrins::tutorial
