#pragma once

#include "common/EventType.h"
#include "config/CoinRewardsFromRockFillConfig.h"
#include "config/DamageAndHealthConfig.h"
#include "config/DamageAndHealthModifierConfig.h"
#include "config/RewardFromRockFillConfig.h"

namespace tobrins::config {
class ConfigReloadSet;
}  // namespace tobrins::config

namespace tobrins::balance {

// The configs of the mode that the balance's formulas read (damage and health, the rewards of a
// filled rock), as one part of the mode's configs.
class BalanceModeConfigs {
public:
    // Adds the loads of these configs to a reload of the mode `mode`.
    void StageLoads(config::ConfigReloadSet& set, common::EventType mode);

    config::RewardFromRockFillConfig RewardFromRockFill;
    config::CoinRewardsFromRockFillConfig CoinRewardsFromRockFill;
    config::DamageAndHealthConfig DamageAndHealth;
    // Loaded in the main game only; an event's reload leaves it as it is.
    config::DamageAndHealthModifierConfig DamageAndHealthModifier;
};

}  // namespace tobrins::balance
