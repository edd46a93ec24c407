/*
 * Turns rating states and ratings into text, for any state value.
 */
#include "events/RatingData.h"

namespace tobrins::events {

const char* ToString(RatingState state) {
    switch (state) {
        case RatingState::Undefined:
            return "Undefined";
        case RatingState::Ok:
            return "Ok";
        case RatingState::NoInternet:
            return "NoInternet";
        case RatingState::ServerError:
            return "ServerError";
        case RatingState::NotReady:
            return "NotReady";
        case RatingState::NotActive:
            return "NotActive";
    }
    // Reached by a value outside the enumerators, which a conversion by number can produce.
    return "Undefined";
}

std::string RatingData::ToString() const {
    // The namespace is spelled out because the member ToString hides the free function here.
    return std::string("RatingData { State = ") + events::ToString(State) +
           ", Rating = " + std::to_string(Rating) + " }";
}

}  // namespace tobrins::events
