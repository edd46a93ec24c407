#pragma once

#include "events/RatingData.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace tobrins::events {

// The player's place in the live event's rating.
//
// Declared here with what the event's resource bar reads; the rating comes with the live events.
// Until then the place stays undefined.
class EventRatingService {
public:
    EventRatingService() = default;
    EventRatingService(const EventRatingService&) = delete;
    EventRatingService& operator=(const EventRatingService&) = delete;
    virtual ~EventRatingService() = default;

    // A new subscriber gets the current value at once.
    platform::reactive::ReadOnlyReactiveProperty<RatingData> Rating() const { return rating_; }

protected:
    void SetRating(RatingData rating) { rating_.SetValue(rating); }

private:
    platform::reactive::ReactiveProperty<RatingData> rating_{RatingData{}};
};

}  // namespace tobrins::events
