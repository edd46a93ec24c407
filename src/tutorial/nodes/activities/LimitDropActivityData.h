#pragma once

#include "common/Int2Converter.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Accepts drops on one cell only while its step runs.
struct LimitDropActivityData : TutorialActivityData {
    common::Int2 GridPosition;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LimitDropActivityData>& type) {
        type.Name("LimitDropActivityData")
            .Base<TutorialActivityData>()
            .Field("GridPosition", &LimitDropActivityData::GridPosition);
    }
};

}  // namespace tobrins::tutorial
