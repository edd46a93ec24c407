#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "config/ContentConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// One premium pass of an adventure zone: it opens the zone's premium cells and pays its content.
struct AdventurePremiumPassConfig {
    // As configured, for the pass's views.
    float Price = 0.0F;
    // A completed purchase names its pass by it.
    std::string Id;
    std::int32_t ZoneNumber = 0;
    // Paid on purchase.
    std::vector<config::ContentConfig> Content;
    // The store product.
    std::string OfferId;

    friend bool operator==(const AdventurePremiumPassConfig&, const AdventurePremiumPassConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventurePremiumPassConfig>& type) {
        type.Name("AdventurePremiumPassConfig")
            .Field("Price", &AdventurePremiumPassConfig::Price, "price")
            .Field("Id", &AdventurePremiumPassConfig::Id, "id")
            .Field("ZoneNumber", &AdventurePremiumPassConfig::ZoneNumber, "zone")
            .Field("Content", &AdventurePremiumPassConfig::Content, "content")
            .Field("OfferId", &AdventurePremiumPassConfig::OfferId, "androidId");
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventurePremiumPassConfig)
