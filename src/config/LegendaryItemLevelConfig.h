#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One level of a legendary item: its price in mystery pages, the magic points it gives and its
// bonus.
struct LegendaryItemLevelConfig {
    platform::numeric::BigInteger PriceMysteryPages;
    platform::numeric::BigInteger RewardMagicPoints;
    float Bonus = 0;
    platform::numeric::BigInteger HiddenMagicPoints;

    // All zero: the answer where no level data exists.
    static const LegendaryItemLevelConfig& Default() {
        static const LegendaryItemLevelConfig zero;
        return zero;
    }

    friend bool operator==(const LegendaryItemLevelConfig&, const LegendaryItemLevelConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LegendaryItemLevelConfig>& type) {
        type.Name("LegendaryItemLevelConfig")
            .Field("PriceMysteryPages", &LegendaryItemLevelConfig::PriceMysteryPages, "priceMysteryPages")
            .Field("RewardMagicPoints", &LegendaryItemLevelConfig::RewardMagicPoints, "rewardMagicPoints")
            .Field("Bonus", &LegendaryItemLevelConfig::Bonus, "bonus")
            .Field("HiddenMagicPoints", &LegendaryItemLevelConfig::HiddenMagicPoints, "hiddenMagicPoints");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::LegendaryItemLevelConfig)
