#pragma once

#include "balance/CoinRewardsFromRockFillConfig.h"
#include "balance/DamageAndHealthConfig.h"
#include "balance/DamageAndHealthModifierConfig.h"
#include "balance/RewardFromRockFillConfig.h"
#include "common/EventType.h"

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

    balance::RewardFromRockFillConfig RewardFromRockFill;
    balance::CoinRewardsFromRockFillConfig CoinRewardsFromRockFill;
    balance::DamageAndHealthConfig DamageAndHealth;
    // Loaded in the main game only; an event's reload leaves it as it is.
    balance::DamageAndHealthModifierConfig DamageAndHealthModifier;
};

}  // namespace tobrins::balance
