#pragma once

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while a window of the named view class is open.
struct WindowIsOpenCheckerData : TutorialCheckerData {
    // The full class name of the window's view.
    std::string TypeFullName;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WindowIsOpenCheckerData>& type) {
        type.Name("WindowIsOpenCheckerData")
            .Base<TutorialCheckerData>()
            .Field("TypeFullName", &WindowIsOpenCheckerData::TypeFullName);
    }
};

}  // namespace tobrins::tutorial
