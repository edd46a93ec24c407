#pragma once

#include "common/Int2.h"
#include "common/Int2Converter.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes once a touch anywhere on the screen ended.
struct ClickAnywhereCheckerData : TutorialCheckerData {
    // Shows a hint text after a second, and counts touches only from then on.
    bool IsTextVisible = false;
    // Where the hint text stands in the tutorial layer.
    common::Int2 TextOffset;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ClickAnywhereCheckerData>& type) {
        type.Name("ClickAnywhereCheckerData")
            .Base<TutorialCheckerData>()
            .Field("IsTextVisible", &ClickAnywhereCheckerData::IsTextVisible)
            .Field("TextOffset", &ClickAnywhereCheckerData::TextOffset);
    }
};

}  // namespace tobrins::tutorial
