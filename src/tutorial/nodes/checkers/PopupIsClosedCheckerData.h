#pragma once

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes, from the second check of its activation on, while no popup of the named view class is open.
struct PopupIsClosedCheckerData : TutorialCheckerData {
    // The full class name of the popup's view.
    std::string TypeFullName;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PopupIsClosedCheckerData>& type) {
        type.Name("PopupIsClosedCheckerData")
            .Base<TutorialCheckerData>()
            .Field("TypeFullName", &PopupIsClosedCheckerData::TypeFullName);
    }
};

}  // namespace tobrins::tutorial
