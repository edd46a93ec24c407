/*
 * Looks up what a card upgrade costs in lists kept per rarity, where a level is the index into its
 * rarity's list. Unknown rarities and levels are logged and answered with 0 or an empty optional
 * instead of an exception.
 */
#include "config/CardsUpgradeCostsConfig.h"

#include "config/EnumName.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog& CardsUpgradeCostsConfigLog() {
    static const platform::log::FeatureLog log("Cards");
    return log;
}

}  // namespace

std::int32_t CardsUpgradeCostsConfig::GetCardUpgradeMaxLevel(common::RarityType rarity) const {
    auto found = find(rarity);
    if (found == end()) {
        CardsUpgradeCostsConfigLog().Error("Card upgrade costs not found. CardRarity:{}",
                                           EnumName::Of(rarity));
        return 0;
    }
    // The count of cost entries is the maximum level: with three entries it is 3, while
    // GetUpgradeCost accepts levels 0 to 2.
    return static_cast<std::int32_t>(found->second.size());
}

std::optional<CardUpgradeCostConfig> CardsUpgradeCostsConfig::GetUpgradeCost(common::RarityType rarity,
                                                                             std::int32_t level) const {
    auto found = find(rarity);
    if (found == end()) {
        CardsUpgradeCostsConfigLog().Error("Card upgrade costs not found. CardRarity:{}",
                                           EnumName::Of(rarity));
        return std::nullopt;
    }
    const std::vector<CardUpgradeCostConfig>& costs = found->second;
    // The sign is tested before the cast, since a negative level would turn into a huge unsigned
    // index.
    if (level < 0 || static_cast<std::size_t>(level) >= costs.size()) {
        CardsUpgradeCostsConfigLog().Error("Card upgrade cost not found. CardRarity:{} Level:{} Levels:{}",
                                           EnumName::Of(rarity), level, costs.size());
        return std::nullopt;
    }
    return costs[static_cast<std::size_t>(level)];
}

}  // namespace tobrins::config
