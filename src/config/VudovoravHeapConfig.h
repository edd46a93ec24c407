#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "config/VudovoravCollectorResourceType.h"
#include "config/VudovoravEmptyConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A part of a vudovorav level with a heap of resources to pick up.
struct VudovoravHeapConfig : VudovoravEmptyConfig {
    // How many of each resource the heap holds.
    platform::json::OrderedMap<VudovoravCollectorResourceType, std::int32_t> Resources;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<VudovoravHeapConfig>& type) {
        type.Name("VudovoravHeapConfig")
            .Base<VudovoravEmptyConfig>()
            .Field("Resources", &VudovoravHeapConfig::Resources, "resources");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::VudovoravHeapConfig)
