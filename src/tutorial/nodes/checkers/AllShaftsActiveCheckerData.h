#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while every shaft but the smithy is activated.
struct AllShaftsActiveCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AllShaftsActiveCheckerData>& type) {
        type.Name("AllShaftsActiveCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
