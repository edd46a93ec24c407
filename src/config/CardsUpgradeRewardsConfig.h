#pragma once

#include <cstdint>
#include <vector>

#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "config/CardsUpgradeRewardConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::config {

// The crystals given for upgrading a card, per rarity one entry per upgrade level. In JSON it is
// the map itself, keyed by rarity name.
class CardsUpgradeRewardsConfig
    : public platform::json::OrderedMap<common::RarityType, std::vector<CardsUpgradeRewardConfig>> {
public:
    // The crystals of the level, the level moved into the rarity's list (below it the first entry,
    // past it the last). 0 (logged) for a rarity the config lacks or whose list is empty.
    platform::numeric::BigInteger GetUpgradeRewardCrystals(common::RarityType rarity,
                                                           std::int32_t level) const;
};

}  // namespace tobrins::config
