#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "events/EventPlacementData.h"
#include "events/LocalRating.h"
#include "events/RatingData.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Unit.h"

namespace tobrins::events {

class EventsService;
class RealRatingService;

// The player's place in the live event's rating as the event's scene shows it, updated once a
// second: the rating client's current value, or, for an event record that does not take its rating
// from the server, the rating kept on this device (LocalRating). Without an event entered there is
// no place, (NotActive, 0).
class EventRatingService {
public:
    // `secondPassed` is the one-second ticker; `local` what the rating kept on this device reads
    // (none: such a record shows no place).
    EventRatingService(RealRatingService& realRating,
                       platform::reactive::Observable<platform::reactive::Unit> secondPassed,
                       const EventsService& events, std::optional<LocalRating::Reads> local = std::nullopt);
    EventRatingService(const EventRatingService&) = delete;
    EventRatingService& operator=(const EventRatingService&) = delete;
    virtual ~EventRatingService();

    void Initialize();
    void Dispose();

    // A new subscriber gets the current value at once; an equal value notifies nobody.
    platform::reactive::ReadOnlyReactiveProperty<RatingData> Rating() const { return rating_; }
    // Competitor key to crowns; empty without the server's rating.
    std::map<std::string, std::int32_t> Ranking() const;
    // Where the player stands among the reward brackets; none before the place is known. The
    // argument is not looked at.
    std::optional<EventPlacementData> GetNextPlacementData(const RatingData& rating) const;

    void UpdateRating();
    void OnSecondTick() { UpdateRating(); }

protected:
    // A rating without a client, set by hand (views tested alone).
    EventRatingService() = default;
    void SetRating(RatingData rating) { rating_.SetValue(rating); }

private:
    bool UseRealRating() const;

    RealRatingService* realRating_ = nullptr;
    platform::reactive::Observable<platform::reactive::Unit> secondPassed_;
    const EventsService* events_ = nullptr;
    platform::reactive::ReactiveProperty<RatingData> rating_{RatingData::Initial()};
    std::optional<LocalRating> local_;
    bool localRatingLogged_ = false;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::events
