/*
 * Carries two floats between a node record and the UI's vector type.
 */
#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/Vector2.h"

namespace tobrins::tutorial {

// A 2-D vector of a node record: {"x": .., "y": ..}.
struct SerializableVector2 {
    float x = 0.0f;
    float y = 0.0f;

    platform::ui::Vector2 ToVector2() const { return {x, y}; }

    // Compares the floats exactly, member by member: 0 equals -0, and a NaN makes a vector unequal
    // even to itself.
    friend bool operator==(const SerializableVector2&, const SerializableVector2&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SerializableVector2>& type) {
        type.Name("SerializableVector2")
            .Field("x", &SerializableVector2::x)
            .Field("y", &SerializableVector2::y);
    }
};

}  // namespace tobrins::tutorial
