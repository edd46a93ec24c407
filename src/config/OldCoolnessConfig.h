#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "common/EventType.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The older coolness model: coolness from magic points and ads, and per coolness and event type
// the weights of the rotation ids.
struct OldCoolnessConfig {
    using RotationWeights = platform::json::OrderedMap<std::string, float>;

    platform::json::OrderedMap<platform::numeric::BigInteger, std::int32_t> MagicCoolness;
    platform::json::OrderedMap<std::int32_t, platform::json::OrderedMap<std::int32_t, std::int32_t>>
        AdCoolness;
    std::int32_t NoAdCoolness = 0;
    platform::json::OrderedMap<std::int32_t, platform::json::OrderedMap<common::EventType, RotationWeights>>
        Weights;

    // The weights of the rotation ids for a coolness and an event type. A coolness or an event type
    // the table does not list is logged with the whole table and gives no weights.
    RotationWeights GetWeights(std::int32_t coolness, common::EventType eventType) const;

    friend bool operator==(const OldCoolnessConfig&, const OldCoolnessConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<OldCoolnessConfig>& type) {
        type.Name("OldCoolnessConfig")
            .Field("MagicCoolness", &OldCoolnessConfig::MagicCoolness, "magicCoolness")
            .Field("AdCoolness", &OldCoolnessConfig::AdCoolness, "adCoolness")
            .Field("NoAdCoolness", &OldCoolnessConfig::NoAdCoolness, "noAdCoolness")
            .Field("Weights", &OldCoolnessConfig::Weights, "weights");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::OldCoolnessConfig)
