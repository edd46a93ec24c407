/*
 * Holds the two ends of a drag between fixed cells and describes them for reflection.
 */
#pragma once

#include "common/Int2Converter.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"
#include "tutorial/nodes/activities/DragAnimationData.h"

namespace tobrins::tutorial {

// Drags with the hand from one fixed cell to another.
struct DragAnimationActivityData : DragAnimationData {
    common::Int2 From;
    common::Int2 To;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DragAnimationActivityData>& type) {
        // Base brings in BehindHud and FastAnimation, so this description lists just the fields
        // added here.
        type.Name("DragAnimationActivityData")
            .Base<DragAnimationData>()
            .Field("From", &DragAnimationActivityData::From)
            .Field("To", &DragAnimationActivityData::To);
    }
};

}  // namespace tobrins::tutorial
