#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <vector>

#include "config/VudovoravCollectorResourceType.h"
#include "config/VudovoravGlobalConfig.h"
#include "config/VudovoravObjectConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The vudovorav game: its general numbers, the stretches of each level and the points each
// collected resource is worth.
struct VudovoravConfig {
    VudovoravGlobalConfig Global;
    platform::json::OrderedMap<std::int32_t, std::vector<VudovoravObjectConfig>> Levels;
    platform::json::OrderedMap<VudovoravCollectorResourceType, std::int32_t> Points;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<VudovoravConfig>& type) {
        type.Name("VudovoravConfig")
            .Field("Global", &VudovoravConfig::Global, "general")
            .Field("Levels", &VudovoravConfig::Levels, "levels")
            .Field("Points", &VudovoravConfig::Points, "points");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::VudovoravConfig)
