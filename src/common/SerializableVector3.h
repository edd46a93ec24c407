/*
 * Holds three floats that convert to and from the engine's Vector3 and describes them as named
 * fields for saving.
 */
#pragma once

#include "platform/engine/Vector3.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// A world position as a saved record keeps it: {"x": .., "y": .., "z": ..}.
struct SerializableVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    SerializableVector3() = default;
    SerializableVector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    // Implicit, like the conversion operator below, so records and engine vectors can be passed
    // for each other without a named call.
    SerializableVector3(const platform::engine::Vector3& vector)  // NOLINT(google-explicit-constructor)
        : x(vector.x), y(vector.y), z(vector.z) {}

    platform::engine::Vector3 ToVector3() const { return {x, y, z}; }
    operator platform::engine::Vector3() const { return ToVector3(); }  // NOLINT(google-explicit-constructor)

    // Compares the floats exactly, with no tolerance; a NaN member makes a record unequal even to
    // itself.
    friend bool operator==(const SerializableVector3&, const SerializableVector3&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SerializableVector3>& type) {
        type.Name("SerializableVector3")
            .Field("x", &SerializableVector3::x)
            .Field("y", &SerializableVector3::y)
            .Field("z", &SerializableVector3::z);
    }
};

}  // namespace tobrins::common
