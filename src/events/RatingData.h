#pragma once

#include <cstdint>
#include <string>

namespace tobrins::events {

// How far the player's place in an event rating is known. The first four values are those of the
// server's connection state, which converts to it by value.
enum class RatingState : std::int32_t {
    Undefined = 0,
    Ok = 1,
    NoInternet = 2,
    ServerError = 3,
    NotReady = 4,
    NotActive = 5,
};

// The player's place in the event rating (1 is first, 0 when there is none), meaningful when State
// is Ok.
struct RatingData {
    RatingState State = RatingState::Undefined;
    std::int32_t Rating = 0;

    bool operator==(const RatingData&) const = default;

    // What the rating holds before anything is known of it.
    static constexpr RatingData Initial() { return {RatingState::NotActive, 0}; }

    // "RatingData { State = Ok, Rating = 3 }"
    std::string ToString() const;
};

const char* ToString(RatingState state);

}  // namespace tobrins::events
