#pragma once

#include <cstdint>
#include <string>

namespace tobrins::events {

// Where the player stands in the rating's reward brackets, for the rating window.
struct EventPlacementData {
    // The place threshold of the player's reward bracket.
    std::int32_t Placement = 0;
    // A number of crowns, or "--" when there is no bracket in that direction.
    std::string NeededCrownsToAscend = "--";
    std::string NeededCrownsToDescend = "--";
    bool IsRatingReady = false;
    bool IsLastInRating = false;

    friend bool operator==(const EventPlacementData&, const EventPlacementData&) = default;
};

}  // namespace tobrins::events
