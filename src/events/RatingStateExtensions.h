#pragma once

#include "events/RatingData.h"

namespace tobrins::events {

struct RatingStateExtensions {
    // The rating is unknown because the server could not be asked.
    static constexpr bool HasConnectionError(RatingState state) {
        return state == RatingState::NoInternet || state == RatingState::ServerError;
    }
};

}  // namespace tobrins::events
