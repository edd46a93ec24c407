/*
 * Maps campaigns to minimum levels and describes that map for reflection.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::ads {

// The banner's settings per install campaign.
struct BannerConfig {
    // The level is inclusive: 10 admits a player at level 10.
    platform::json::OrderedMap<std::string, std::int32_t> Campaigns;

    // A template, so its body is compiled only where it is used.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BannerConfig>& type) {
        type.Name("BannerConfig").Field("Campaigns", &BannerConfig::Campaigns, "campaigns");
    }
};

}  // namespace tobrins::ads

TOBRINS_REFLECT_EXTERN(tobrins::ads::BannerConfig)
