#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableColor.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Darkens the screen but for two holes around two UI objects.
struct BlackHoleActivityData : TutorialActivityData {
    // Finders of the UI objects of hole 1 and hole 2.
    SerializableGuid Finder;
    SerializableGuid Finder2;
    SerializableColor Color;
    // The soft edge's width as a fraction of the screen width.
    float Percentage = 0.0f;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BlackHoleActivityData>& type) {
        type.Name("BlackHoleActivityData")
            .Base<TutorialActivityData>()
            .Field("Finder", &BlackHoleActivityData::Finder)
            .Field("Finder2", &BlackHoleActivityData::Finder2)
            .Field("Color", &BlackHoleActivityData::Color)
            .Field("Percentage", &BlackHoleActivityData::Percentage);
    }
};

}  // namespace tobrins::tutorial
