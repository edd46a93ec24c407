#pragma once

#include "platform/reflect/ExternType.h"

#include <optional>
#include <vector>

#include "config/EventVariantConfig.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The difficulty variants of one event rotation, each for a band of magic points.
struct EventVariantsConfig {
    std::vector<EventVariantConfig> Variants;

    // The first variant whose band holds the points (both bounds included). Points outside every
    // band are logged and get the first variant; an empty list is logged and gives none.
    std::optional<EventVariantConfig> GetVariant(const platform::numeric::BigInteger& magicPoints) const;

    friend bool operator==(const EventVariantsConfig&, const EventVariantsConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventVariantsConfig>& type) {
        type.Name("EventVariantsConfig").Field("Variants", &EventVariantsConfig::Variants, "variants");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::EventVariantsConfig)
