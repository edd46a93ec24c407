#pragma once

#include "platform/reflect/ExternType.h"

#include "config/ConfigEntryMap.h"
#include "config/EventRewardType.h"
#include "config/RewardSwapConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The event rewards that are replaced by others: for players whose magic level makes a kind
// pointless, and for the rewards of keys while the adventure map is open. Entries that cannot be
// read are left out (the original reward is then paid).
struct EventRewardsSwapConfig {
    using SwapTable = ConfigEntryMap<EventRewardType, RewardSwapConfig>;

    SwapTable MagicLevelSwapConfig;
    SwapTable AdventureSwapConfig;

    friend bool operator==(const EventRewardsSwapConfig&, const EventRewardsSwapConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventRewardsSwapConfig>& type) {
        type.Name("EventRewardsSwapConfig")
            .Field("MagicLevelSwapConfig", &EventRewardsSwapConfig::MagicLevelSwapConfig,
                   "magicLevelSwapConfig")
            .Field("AdventureSwapConfig", &EventRewardsSwapConfig::AdventureSwapConfig,
                   "adventureSwapConfig");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::EventRewardsSwapConfig)
