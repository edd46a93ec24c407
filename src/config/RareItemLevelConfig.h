#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One level of a rare item: its price in scrolls and crystals, the magic points it gives and its
// bonus.
struct RareItemLevelConfig {
    platform::numeric::BigInteger PriceScrolls;
    platform::numeric::BigInteger PriceCrystals;
    platform::numeric::BigInteger RewardMagicPoints;
    float Bonus = 0;
    platform::numeric::BigInteger HiddenMagicPoints;

    // All zero: the answer where no level data exists.
    static const RareItemLevelConfig& Default() {
        static const RareItemLevelConfig zero;
        return zero;
    }

    friend bool operator==(const RareItemLevelConfig&, const RareItemLevelConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RareItemLevelConfig>& type) {
        type.Name("RareItemLevelConfig")
            .Field("PriceScrolls", &RareItemLevelConfig::PriceScrolls, "priceScrolls")
            .Field("PriceCrystals", &RareItemLevelConfig::PriceCrystals, "priceCrystals")
            .Field("RewardMagicPoints", &RareItemLevelConfig::RewardMagicPoints, "rewardMagicPoints")
            .Field("Bonus", &RareItemLevelConfig::Bonus, "bonus")
            .Field("HiddenMagicPoints", &RareItemLevelConfig::HiddenMagicPoints, "hiddenMagicPoints");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::RareItemLevelConfig)
