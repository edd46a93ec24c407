#pragma once

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while a popup of the named view class is open.
struct PopupIsOpenCheckerData : TutorialCheckerData {
    // The full class name of the popup's view.
    std::string TypeFullName;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PopupIsOpenCheckerData>& type) {
        type.Name("PopupIsOpenCheckerData")
            .Base<TutorialCheckerData>()
            .Field("TypeFullName", &PopupIsOpenCheckerData::TypeFullName);
    }
};

}  // namespace tobrins::tutorial
