#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/Color.h"

namespace tobrins::tutorial {

// A colour of a node record: {"r": .., "g": .., "b": .., "a": ..}, each 0 to 1.
struct SerializableColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    platform::ui::Color ToColor() const { return {r, g, b, a}; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SerializableColor>& type) {
        type.Name("SerializableColor")
            .Field("r", &SerializableColor::r)
            .Field("g", &SerializableColor::g)
            .Field("b", &SerializableColor::b)
            .Field("a", &SerializableColor::a);
    }
};

}  // namespace tobrins::tutorial
