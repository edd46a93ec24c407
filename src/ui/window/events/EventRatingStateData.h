#pragma once

#include <optional>
#include <string>

#include "events/EventPlacementData.h"
#include "events/RatingData.h"

namespace tobrins::ui::window::events {

// The player's own standing in the crowns rating, for one render of the rating window.
struct EventRatingStateData {
    // The player's bracket; none when the rating client could not place the player.
    std::optional<tobrins::events::EventPlacementData> Placement;
    tobrins::events::RatingData Rating;
    // The crown total as readable text.
    std::string Crowns;
};

}  // namespace tobrins::ui::window::events
