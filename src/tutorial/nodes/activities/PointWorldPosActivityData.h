#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableVector2.h"
#include "tutorial/graph/TutorialActivityData.h"
#include "tutorial/view/HandDirection.h"

namespace tobrins::tutorial {

// Taps with the hand on a place of the field.
struct PointWorldPosActivityData : TutorialActivityData {
    // The finder of the world position to point at.
    SerializableGuid Finder;
    HandDirection Direction = HandDirection::Down;
    // Added to the point, in units of the tutorial layer.
    SerializableVector2 Offset;
    bool IsHint = false;
    bool BehindHud = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PointWorldPosActivityData>& type) {
        type.Name("PointWorldPosActivityData")
            .Base<TutorialActivityData>()
            .Field("Finder", &PointWorldPosActivityData::Finder)
            .Field("Direction", &PointWorldPosActivityData::Direction)
            .Field("Offset", &PointWorldPosActivityData::Offset)
            .Field("IsHint", &PointWorldPosActivityData::IsHint)
            .Field("BehindHud", &PointWorldPosActivityData::BehindHud);
    }
};

}  // namespace tobrins::tutorial
