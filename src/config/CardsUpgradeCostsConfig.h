#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "config/CardUpgradeCostConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The costs of upgrading a card, per rarity one entry per upgrade level in level order. In JSON it
// is the map itself, keyed by rarity name.
class CardsUpgradeCostsConfig
    : public platform::json::OrderedMap<common::RarityType, std::vector<CardUpgradeCostConfig>> {
public:
    // The number of upgrade levels of the rarity; 0 (logged) for a rarity the config lacks.
    std::int32_t GetCardUpgradeMaxLevel(common::RarityType rarity) const;
    // The cost of the 0-based upgrade level; none (logged) for a rarity the config lacks or a
    // level outside its list.
    std::optional<CardUpgradeCostConfig> GetUpgradeCost(common::RarityType rarity, std::int32_t level) const;
};

}  // namespace tobrins::config
