#pragma once

#include <optional>
#include <string>

namespace tobrins::events {

class EventRatingService;

// The player's place as the analytics events carry it.
struct EventRatingServiceExtensions {
    // None in the main game or while the rating is not Ok.
    static std::optional<std::string> ToAnalyticsPlace(const EventRatingService& service);
    // None while the rating is not Ok, in either mode.
    static std::optional<std::string> ToAnalyticsPlaceIfRatingOk(const EventRatingService& service);
    // Whatever the rating's state.
    static std::string ToAnalyticsPlaceDirect(const EventRatingService& service);
};

}  // namespace tobrins::events
