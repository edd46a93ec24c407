#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableColor.h"
#include "tutorial/graph/TutorialActivityData.h"
#include "tutorial/nodes/activities/TutorialEntityShape.h"

namespace tobrins::tutorial {

// Darkens the screen but for a hole around each of up to two places of the field.
struct BlackHoleEntityActivityData : TutorialActivityData {
    // Finders of world positions.
    SerializableGuid Finder;
    SerializableGuid Finder2;
    SerializableColor Color;
    float Percentage = 0.0f;
    TutorialEntityShape Shape = TutorialEntityShape::Barrel;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BlackHoleEntityActivityData>& type) {
        type.Name("BlackHoleEntityActivityData")
            .Base<TutorialActivityData>()
            .Field("Finder", &BlackHoleEntityActivityData::Finder)
            .Field("Finder2", &BlackHoleEntityActivityData::Finder2)
            .Field("Color", &BlackHoleEntityActivityData::Color)
            .Field("Percentage", &BlackHoleEntityActivityData::Percentage)
            .Field("Shape", &BlackHoleEntityActivityData::Shape);
    }
};

}  // namespace tobrins::tutorial
