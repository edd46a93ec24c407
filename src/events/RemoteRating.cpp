/*
 * Turns the server's leaderboard, the player's crowns and the calendar into the published rating
 * and the placement data. UpdateRating does the calculation, for each new server state and, while
 * the rating is Ok, when the crowns change. The one-second ticker lifts NotReady when the delay is
 * over, and connection failures overwrite the rating. IsUpdateRequired paces the leaderboard
 * requests with a randomly drawn cooldown that depends on the place and the time left.
 */
#include "events/RemoteRating.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/ServerTime.h"
#include "events/RealRatingClock.h"
#include "events/RealRatingRanking.h"
#include "events/RealRatingReads.h"
#include "events/RemoteCrowns.h"
#include "platform/log/Logger.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/KeysAndCrowns.h"
#include "server/ServerContext.h"
#include "server/ServerContextExtensions.h"
#include "server/ServerState.h"

namespace tobrins::events {
namespace {

std::string RemoteRatingNeededCrownsText(const std::optional<std::int32_t>& crowns) {
    return crowns ? std::to_string(*crowns) : std::string("--");
}

}  // namespace

RemoteRating::RemoteRating(server::ServerContext& context, RemoteCrowns& crowns, const RealRatingReads& reads)
    : context_(context), crowns_(crowns), reads_(reads) {}

RemoteRating::~RemoteRating() {
    Dispose();
}

void RemoteRating::Initialize(const server::IAuthorizationStateProvider& authorization) {
    // Kept as a pointer, so the provider must outlive this object; set before the subscriptions,
    // whose handlers ask for the sign-in state.
    authorization_ = &authorization;
    UpdateCooldownTime();
    // Subscribed before the connection state, so that a failure already on record overrides the
    // rating worked out here.
    disposables_.Add(context_.KeysAndCrowns.Subscribe(
        [this](const server::KeysAndCrowns& state) { UpdateRating(state); }));
    // The state the last exchange left counts as well: a server that was out of reach before the
    // rating started shows no internet, not an inactive rating.
    disposables_.Add(context_.ConnectionState.Subscribe(
        [this](server::ServerState state) { OnConnectionStateChanged(static_cast<std::int32_t>(state)); }));
    disposables_.Add(reads_.CrownsChanged.Subscribe([this](platform::reactive::Unit) { OnCrownsChanged(); }));
    disposables_.Add(reads_.SecondPassed.Subscribe([this](platform::reactive::Unit) { OnSecondPassed(); }));
}

void RemoteRating::Dispose() {
    disposables_.Dispose();
}

bool RemoteRating::IsSignedIn() const {
    return authorization_ != nullptr && authorization_->AuthorizationState();
}

void RemoteRating::OnConnectionStateChanged(std::int32_t state) {
    // Relies on both enums giving these two states the same numbers. Other states change nothing
    // here; the rating recovers when UpdateRating runs for the next server state.
    const auto rating = static_cast<RatingState>(state);
    if (rating == RatingState::NoInternet || rating == RatingState::ServerError) {
        rating_.SetValue({rating, 0});
    }
}

void RemoteRating::OnCrownsChanged() {
    if (!reads_.IsUseRealRating() || rating_.Value().State != RatingState::Ok) {
        return;
    }
    if (context_.KeysAndCrowns.Value().LastEvent.Id.empty()) {
        platform::log::Logger::Error("Real rating error. Unexpected last event id");
        return;
    }
    UpdateRating(context_.KeysAndCrowns.Value());
}

void RemoteRating::OnSecondPassed() {
    const RatingData current = rating_.Value();
    if (current.State == RatingState::NotReady && IsSignedIn() && GetIsRatingReady()) {
        // Only the state changes; the place is carried over.
        rating_.SetValue({RatingState::Ok, current.Rating});
    }
}

bool RemoteRating::IsUpdateRequired() {
    if (!server::ServerContextExtensions::GetIsServerEventStarted(context_) ||
        server::ServerContextExtensions::GetIsServerEventFinished(context_)) {
        return false;
    }
    const float now = RealRatingClock::Now();
    if (now - lastUpdateTime_ <= cooldownTime_) {
        return false;
    }
    // A true answer starts the next cooldown, so it has to be followed by the request.
    lastUpdateTime_ = now;
    UpdateCooldownTime();
    return true;
}

bool RemoteRating::GetIsRatingReady() const {
    const std::optional<RatingEventDates> dates = reads_.DatesOf(context_.KeysAndCrowns.Value().LastEvent.Id);
    // An event without dates has no delay to wait for.
    if (!dates) {
        return true;
    }
    // A start at 1000 with a delay of 30 minutes is ready from 1000 + 1800 = 2800.
    return dates->StartDate + reads_.DelayMinutes() * 60 <= common::ServerTime::CurrentUtc();
}

float RemoteRating::DrawCooldown(float base) const {
    if (reads_.Random) {
        return static_cast<float>(reads_.Random(base, base + CooldownSpreadSeconds));
    }
    // Seeded once and shared by all instances.
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_real_distribution<float> spread(base, base + CooldownSpreadSeconds);
    return spread(generator);
}

void RemoteRating::UpdateCooldownTime() {
    float base = LongCooldownSeconds;
    if (rating_.Value().Rating <= TopPlaces) {
        // An event the calendar does not know has no last half hour to hurry for.
        if (const std::optional<RatingEventDates> dates = reads_.DatesOf(reads_.CurrentAvailableEventId())) {
            // Held within the event: before the start the full length counts as left, after the
            // end nothing does. With an event from 1000 to 5000, a clock at 6000 gives 0 seconds
            // left. The max keeps the bounds in order, which std::clamp requires.
            const std::int64_t now = std::clamp(common::ServerTime::CurrentUtc(), dates->StartDate,
                                                std::max(dates->StartDate, dates->EndDate));
            if (dates->EndDate - now < LastMinutesSeconds) {
                base = ShortCooldownSeconds;
            }
        }
    }
    cooldownTime_ = DrawCooldown(base);
}

void RemoteRating::UpdateRating(const server::KeysAndCrowns& state) {
    // Cleared first, so no early return leaves the placement of an older state behind.
    placementData_.reset();
    const EventState eventState = reads_.CurrentEventState();
    if (eventState == EventState::EventActiveButPlayerLevelIsLow ||
        eventState == EventState::NoAvailableEvents) {
        // The published rating stays as it was.
        return;
    }
    const config::EventGlobalConfig::EventDificultyConfigs* configs = reads_.CurrentDifficultyConfigs();
    const auto table = configs != nullptr ? configs->EventCrownRewardsRealRating() : nullptr;
    const std::int32_t crowns = crowns_.PlayerCrowns();
    // Ruling out an empty table here also lets the max_element result below be dereferenced.
    if (table == nullptr || table->empty() || !IsSignedIn() || crowns <= 0) {
        rating_.SetValue(RatingData::Initial());
        return;
    }

    std::vector<std::int32_t> others;
    others.reserve(state.EventRating.List.size());
    for (const auto& [competitor, competitorCrowns] : state.EventRating.List) {
        others.push_back(competitorCrowns);
    }
    std::vector<std::int32_t> places;
    for (const auto& [place, rewards] : *table) {
        places.push_back(place);
    }
    const RealRatingRanking ranking(others, places, crowns);
    const bool ready = GetIsRatingReady();
    // Until the leaderboard is formed the player is shown at the worst place of the table.
    const std::int32_t place = ready ? ranking.Rating : *std::max_element(places.begin(), places.end());
    // Takes the first key that reaches the place, which is the nearest one when the keys ascend:
    // with 1, 3, 10, place 4 gives 10. Beyond the last key the placement is 0.
    const auto bracket =
        std::find_if(places.begin(), places.end(), [place](std::int32_t key) { return key >= place; });

    EventPlacementData placement;
    placement.Placement = bracket != places.end() ? *bracket : 0;
    placement.IsRatingReady = ready;
    placement.IsLastInRating = ranking.IsLastPlacement;
    placement.NeededCrownsToDescend = RemoteRatingNeededCrownsText(ranking.CrownsToDescend);
    placement.NeededCrownsToAscend = RemoteRatingNeededCrownsText(ranking.CrownsToAscend);
    placementData_ = placement;

    RatingState ratingState = RatingState::NotActive;
    if (!context_.KeysAndCrowns.Value().LastEvent.Id.empty()) {
        ratingState = ready ? RatingState::Ok : RatingState::NotReady;
    }
    // Published last, so subscribers already find the matching placement data.
    rating_.SetValue({ratingState, place});
}

}  // namespace tobrins::events
