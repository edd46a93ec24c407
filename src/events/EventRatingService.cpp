/*
 * Publishes the player's rating from one of three sources: the server's rating, the local one, or
 * the initial value. The event record's flag is read again on each call, so the source can change
 * while the service runs. Ranking and placement follow the same flag, but only placement has a
 * local substitute.
 */
#include "events/EventRatingService.h"

#include "events/EventsService.h"
#include "events/RealRatingService.h"
#include "platform/log/Logger.h"

namespace tobrins::events {

EventRatingService::EventRatingService(RealRatingService& realRating,
                                       platform::reactive::Observable<platform::reactive::Unit> secondPassed,
                                       const EventsService& events, std::optional<LocalRating::Reads> local)
    : realRating_(&realRating), secondPassed_(std::move(secondPassed)), events_(&events) {
    // Whether this value is set later decides if a local place can be shown at all.
    if (local.has_value()) {
        local_.emplace(std::move(*local));
    }
}

EventRatingService::~EventRatingService() {
    Dispose();
}

void EventRatingService::Initialize() {
    disposables_.Add(secondPassed_.Subscribe([this](platform::reactive::Unit) { OnSecondTick(); }));
    // Sets a rating at once instead of leaving it unset until a tick.
    UpdateRating();
}

void EventRatingService::Dispose() {
    disposables_.Dispose();
}

bool EventRatingService::UseRealRating() const {
    return realRating_ != nullptr && events_ != nullptr && events_->EventData().UseRealRating;
}

std::map<std::string, std::int32_t> EventRatingService::Ranking() const {
    // The ranking has no local form, so it is empty even when a local place is shown.
    if (!UseRealRating()) {
        return {};
    }
    return realRating_->Ranking();
}

std::optional<EventPlacementData> EventRatingService::GetNextPlacementData(
    const RatingData& /*rating*/) const {
    if (!UseRealRating()) {
        return local_.has_value() && events_ != nullptr && events_->IsPlayerPlayedEvent()
                   ? local_->Placement()
                   : std::nullopt;
    }
    return realRating_->GetNextPlacementData();
}

void EventRatingService::UpdateRating() {
    if (UseRealRating()) {
        // Cleared so that the warning can appear again if the record later stops using the
        // server's rating.
        localRatingLogged_ = false;
        rating_.SetValue(realRating_->Rating().Value());
        return;
    }
    // The ended event is claimed from the main game: its place counts there too.
    if (local_.has_value() && events_ != nullptr && events_->IsPlayerPlayedEvent()) {
        rating_.SetValue(local_->Rating());
        return;
    }
    // A record that does not use the server's rating shows no place rather than stopping the event's
    // scene. The main game has no rating to speak of.
    if (!local_.has_value() && !localRatingLogged_ && realRating_ != nullptr &&
        !EventsService::IsMainMode()) {
        // Limits the warning to once per stretch without the server's rating, however often this
        // runs.
        localRatingLogged_ = true;
        platform::log::Logger::Warning(
            "EventRatingService> The event record does not use the server's rating; no place is shown");
    }
    // Also reached, without a warning, when local reads exist but the player has not played the
    // event.
    rating_.SetValue(RatingData::Initial());
}

}  // namespace tobrins::events
