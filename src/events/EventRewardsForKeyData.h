#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/ChestConfig.h"
#include "config/EventRewardType.h"
#include "platform/assets/Sprite.h"

namespace tobrins::events {

// One reward of an event's key track as the HUD shows it: what it is, its picture and amount, and
// how many keys of its level reach it.
struct EventRewardsForKeyData {
    config::EventRewardType Type = config::EventRewardType::Gem;
    bool IsReached = false;
    std::string Label;
    std::optional<platform::assets::Sprite> RewardIcon;
    std::optional<platform::assets::Sprite> KeyIcon;
    std::int32_t KeyCount = 0;
    std::optional<config::ChestConfig> ChestConfig;
    std::int64_t RewardAmount = 0;
    std::int32_t Level = 0;
};

}  // namespace tobrins::events
