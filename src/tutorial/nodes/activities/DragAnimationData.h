/*
 * Holds the settings that both drag data types inherit, and describes them once so that each
 * derived description gets them through Base.
 */
#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// What both drag gestures share.
struct DragAnimationData : TutorialActivityData {
    // The drag activity passes this on unchanged as its BehindHud answer.
    bool BehindHud = false;
    // Plays the gesture 1.3 times faster.
    bool FastAnimation = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DragAnimationData>& type) {
        type.Name("DragAnimationData")
            .Base<TutorialActivityData>()
            .Field("BehindHud", &DragAnimationData::BehindHud)
            .Field("FastAnimation", &DragAnimationData::FastAnimation);
    }
};

}  // namespace tobrins::tutorial
