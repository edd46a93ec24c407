#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ChestConfig.h"
#include "config/EventRewardType.h"
#include "platform/assets/Sprite.h"

namespace tobrins::ui::window::events {

// One reward of a crown bracket as the rating window shows it.
struct EventRatingLeaderRewardData {
    config::EventRewardType Type = config::EventRewardType::Gem;
    // The amount text of a resource, the name key of a chest.
    std::string Label;
    std::optional<platform::assets::Sprite> Sprite;
    // Only for chests.
    std::optional<config::ChestConfig> ChestConfig;
};

// One crown bracket: the last place it covers and what it pays.
struct EventRatingLeaderData {
    std::int32_t Placement = 0;
    std::vector<EventRatingLeaderRewardData> Rewards;
    std::optional<platform::assets::Sprite> PlacementIcon;
};

}  // namespace tobrins::ui::window::events
