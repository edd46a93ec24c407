/*
 * Turns the rating service's current value into decimal text, with three degrees of strictness:
 * the strictest checks the mode first, then hands over to the one that checks the rating's state.
 */
#include "events/EventRatingServiceExtensions.h"

#include "events/EventRatingService.h"
#include "events/EventsService.h"

namespace tobrins::events {

std::optional<std::string> EventRatingServiceExtensions::ToAnalyticsPlace(const EventRatingService& service) {
    if (EventsService::IsMainMode()) {
        return std::nullopt;
    }
    return ToAnalyticsPlaceIfRatingOk(service);
}

std::optional<std::string> EventRatingServiceExtensions::ToAnalyticsPlaceIfRatingOk(
    const EventRatingService& service) {
    // Held in one local, so the state tested and the place printed belong to the same value.
    const RatingData rating = service.Rating().Value();
    if (rating.State != RatingState::Ok) {
        return std::nullopt;
    }
    return std::to_string(rating.Rating);
}

std::string EventRatingServiceExtensions::ToAnalyticsPlaceDirect(const EventRatingService& service) {
    return std::to_string(service.Rating().Value().Rating);
}

}  // namespace tobrins::events
