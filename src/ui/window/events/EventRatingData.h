#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ChestConfig.h"
#include "config/EventRewardType.h"
#include "events/EventPlacementData.h"
#include "events/EventRewardsForKeyData.h"
#include "events/EventState.h"
#include "events/RatingData.h"
#include "platform/assets/Sprite.h"

namespace tobrins::ui::window::events {

// One reward of a crown bracket as the rating window shows it.
struct EventRatingLeaderRewardData {
    tobrins::config::EventRewardType Type = tobrins::config::EventRewardType::Gem;
    std::string Label;
    std::optional<platform::assets::Sprite> Sprite;
    // Only for chests.
    std::optional<tobrins::config::ChestConfig> ChestConfig;
};

// One crown bracket: its last place (the key of the crown reward table) and what it pays.
struct EventRatingLeaderData {
    std::int32_t Placement = 0;
    std::vector<EventRatingLeaderRewardData> Rewards;
    std::optional<platform::assets::Sprite> PlacementIcon;
};

// The player's own standing in the rating.
struct EventRatingStateData {
    // None while the place is not known.
    std::optional<tobrins::events::EventPlacementData> Placement;
    tobrins::events::RatingData Rating;
    // The crown total, readable.
    std::string Crowns;
};

// Everything one render of the rating window shows, built afresh each time.
struct EventRatingData {
    std::vector<EventRatingLeaderData> LeaderData;
    std::vector<tobrins::events::EventRewardsForKeyData> KeyData;
    tobrins::events::EventState EventState = tobrins::events::EventState::NoAvailableEvents;
    // The magic level's bonus as a fraction (0.25 is 25 %).
    float MagicBonus = 0.0f;
    EventRatingStateData CurrentState;
    // The player level from which the available event opens.
    std::int32_t AvailabilityLevel = 0;
    std::string DivisionNumber;
    bool HasKeys = false;
    // The key rewards were paid already.
    bool KeysCollected = false;
};

}  // namespace tobrins::ui::window::events
