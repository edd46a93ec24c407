#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <set>
#include <string>

#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One band of a rotation table: the coolness values it serves and the weights of the rotation
// ids drawn for them.
struct Rotation {
    // Each a coolness value as decimal text; "03" is no match for 3.
    std::set<std::string> CoolnessValues;
    // Rotation id to weight, in the config's order (the first id is the fallback of a draw).
    platform::json::OrderedMap<std::string, float> Weights;

    bool MatchWithCoolness(std::int32_t coolness) const {
        return CoolnessValues.contains(std::to_string(coolness));
    }

    friend bool operator==(const Rotation&, const Rotation&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Rotation>& type) {
        type.Name("Rotation")
            .Field("CoolnessValues", &Rotation::CoolnessValues, "coolness")
            .Field("Weights", &Rotation::Weights, "weights");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::Rotation)
