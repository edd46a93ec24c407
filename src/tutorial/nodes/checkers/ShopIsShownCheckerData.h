#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes once the open shop window has built its sections.
struct ShopIsShownCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopIsShownCheckerData>& type) {
        type.Name("ShopIsShownCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
