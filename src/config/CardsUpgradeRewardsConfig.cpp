/*
 * Looks up the crystals for a rarity and level in two steps: find the rarity's list, then clamp
 * the level into it. A missing or empty list is logged and answered with 0, so callers get an
 * amount in either case.
 */
#include "config/CardsUpgradeRewardsConfig.h"

#include "common/ArrayExtensions.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog& CardsUpgradeRewardsConfigLog() {
    static const platform::log::FeatureLog log("Cards");
    return log;
}

}  // namespace

platform::numeric::BigInteger CardsUpgradeRewardsConfig::GetUpgradeRewardCrystals(common::RarityType rarity,
                                                                                  std::int32_t level) const {
    auto found = find(rarity);
    if (found == end()) {
        CardsUpgradeRewardsConfigLog().Error("Card upgrade rewards not found. CardRarity:{}",
                                             EnumName::Of(rarity));
        return 0;
    }
    // Must come before the clamping, since an empty list has no entry to move the level to.
    if (found->second.empty()) {
        CardsUpgradeRewardsConfigLog().Error("Card rewards list is empty. CardRarity:{}",
                                             EnumName::Of(rarity));
        return 0;
    }
    // With 3 entries, level 1 gives the second, level -1 the first and level 7 the third.
    return common::ArrayExtensions::GetValueClamped(found->second, level).Crystals;
}

}  // namespace tobrins::config
