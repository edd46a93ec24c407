#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/EventRewardsForKeyData.h"
#include "events/EventState.h"
#include "ui/window/events/EventRatingLeaderData.h"
#include "ui/window/events/EventRatingStateData.h"

namespace tobrins::ui::window::events {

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
