/*
 * Stages the balance configs into a reload set, pairing each load with the member it fills.
 */
#include "balance/BalanceModeConfigs.h"

#include "config/ConfigReloadSet.h"
#include "config/ModeConfigLoad.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::balance {

void BalanceModeConfigs::StageLoads(config::ConfigReloadSet& set, common::EventType mode) {
    using Load = config::ModeConfigLoad;
    set.StageInto(Load::DamageAndHealth, DamageAndHealth);
    set.StageInto(Load::RewardFromRockFill, RewardFromRockFill);
    set.StageInto(Load::CoinRewardsFromRockFill, CoinRewardsFromRockFill);
    // Only this load depends on the mode: Main stages four configs, any other mode three.
    if (mode == common::EventType::Main) {
        set.StageInto(Load::DamageAndHealthModifier, DamageAndHealthModifier);
    }
}

}  // namespace tobrins::balance
