#pragma once

#include <array>

#include "config/ContentConfig.h"
#include "config/UniversalRewardType.h"

namespace tobrins::meta::dailytasks {

// Which standard rewards of the daily tasks the current mode may pay.
class ContentConfigExtensions final {
public:
    ContentConfigExtensions() = delete;

    // The kinds a live event pays; the main game pays every kind.
    static constexpr std::array<config::UniversalRewardType, 3> RewardsClaimableInEvents{
        config::UniversalRewardType::Worker, config::UniversalRewardType::Dynamite,
        config::UniversalRewardType::TimePotion};

    static bool CanClaimDailyTasksReward(const config::ContentConfig& reward);
};

}  // namespace tobrins::meta::dailytasks
