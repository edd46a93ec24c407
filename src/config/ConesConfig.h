#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "config/ConesLineOfAwards.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The cones mechanic of one AB-test group: the levels it runs between and its reward lines.
struct ConesConfig {
    std::int32_t StartLevel = 0;
    // The level from which it no longer runs.
    std::int32_t EndLevel = 0;
    // By line id, in the document's order, which is the order the lines follow one another.
    platform::json::OrderedMap<std::string, ConesLineOfAwards> Lines;

    // No line applies the premium multipliers.
    bool IsLogicWithPremium(std::string_view /*conesLineId*/) const { return false; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ConesConfig>& type) {
        type.Name("ConesConfig")
            .Field("StartLevel", &ConesConfig::StartLevel, "conesMechanicStartLevel")
            .Field("EndLevel", &ConesConfig::EndLevel, "conesMechanicEndLevel")
            .Field("Lines", &ConesConfig::Lines, "conesRewardsLines");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ConesConfig)
