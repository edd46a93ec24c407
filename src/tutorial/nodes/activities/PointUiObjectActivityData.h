#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableVector2.h"
#include "tutorial/graph/TutorialActivityData.h"
#include "tutorial/view/HandDirection.h"

namespace tobrins::tutorial {

// Taps with the hand on a UI object.
struct PointUiObjectActivityData : TutorialActivityData {
    // The finder of the UI object to point at.
    SerializableGuid Finder;
    HandDirection Direction = HandDirection::Down;
    // Added to the target point, in screen pixels.
    SerializableVector2 Offset;
    // The hand hides while a closable window or a popup is open.
    bool IsHint = false;
    // The hand is drawn beneath the HUD.
    bool BehindHud = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PointUiObjectActivityData>& type) {
        type.Name("PointUiObjectActivityData")
            .Base<TutorialActivityData>()
            .Field("Finder", &PointUiObjectActivityData::Finder)
            .Field("Direction", &PointUiObjectActivityData::Direction)
            .Field("Offset", &PointUiObjectActivityData::Offset)
            .Field("IsHint", &PointUiObjectActivityData::IsHint)
            .Field("BehindHud", &PointUiObjectActivityData::BehindHud);
    }
};

}  // namespace tobrins::tutorial
