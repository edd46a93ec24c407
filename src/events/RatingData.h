#pragma once

#include <cstdint>

namespace tobrins::events {

// How far the player's place in an event rating is known.
enum class RatingState : std::int32_t {
    Undefined = 0,
    Ok = 1,
    NoInternet = 2,
    ServerError = 3,
    NotReady = 4,
    NotActive = 5,
};

// The player's place in the event rating, meaningful when State is Ok.
struct RatingData {
    RatingState State = RatingState::Undefined;
    std::int32_t Rating = 0;

    bool operator==(const RatingData&) const = default;
};

}  // namespace tobrins::events
