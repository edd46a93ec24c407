#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "config/EventGlobalConfig.h"
#include "events/EventState.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::events {

// The start and end of one event of the calendar, Unix seconds of the server clock.
struct RatingEventDates {
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;
};

// What the rating client reads of the rest of the game, answered by the global composition root
// (the live events, the calendar, the player's crowns, the configs and the log handler sit in
// layers this one may not include). A read left empty answers as nothing there.
struct RealRatingReads {
    using LogDictionary = platform::json::OrderedMap<std::string, platform::json::Value>;
    using BeforeExceptionListener = std::function<void(LogDictionary&)>;

    // The player's crowns of the running event, and a notice of each change.
    std::function<platform::numeric::BigInteger()> Crowns;
    platform::reactive::Observable<platform::reactive::Unit> CrownsChanged;
    // Whether the event record takes its rating from the server.
    std::function<bool()> UseRealRating;
    std::function<events::EventState()> EventState;
    std::function<std::string()> AvailableEventId;
    // The calendar's entry of an event id; none when the calendar has none.
    std::function<std::optional<RatingEventDates>(const std::string&)> EventDates;
    // The configs of the current event's rotation and difficulty; null when the event settings are
    // not loaded or have none for them.
    std::function<const config::EventGlobalConfig::EventDificultyConfigs*()> DifficultyConfigs;
    // Minutes after an event's start before its leaderboard counts as formed.
    std::function<std::int64_t()> DelayToStartFormRatingMinutes;
    // The one-second ticker.
    platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
    // True when a whole-game reload starts, false once its scene has loaded: no rating request goes
    // out in between.
    platform::reactive::Observable<bool> WholeGameReload;
    // Adds a listener that enriches every logged exception; answers what removes it again.
    std::function<std::function<void()>(BeforeExceptionListener)> AddBeforeExceptionLog;
    // A uniform random number in [from, to]; empty: a generator of the client's own.
    std::function<double(double from, double to)> Random;

    platform::numeric::BigInteger CrownsValue() const {
        return Crowns ? Crowns() : platform::numeric::BigInteger(0);
    }
    bool IsUseRealRating() const { return UseRealRating && UseRealRating(); }
    events::EventState CurrentEventState() const {
        return EventState ? EventState() : events::EventState::NoAvailableEvents;
    }
    std::string CurrentAvailableEventId() const {
        return AvailableEventId ? AvailableEventId() : std::string();
    }
    std::optional<RatingEventDates> DatesOf(const std::string& eventId) const {
        return EventDates ? EventDates(eventId) : std::nullopt;
    }
    const config::EventGlobalConfig::EventDificultyConfigs* CurrentDifficultyConfigs() const {
        return DifficultyConfigs ? DifficultyConfigs() : nullptr;
    }
    std::int64_t DelayMinutes() const {
        return DelayToStartFormRatingMinutes ? DelayToStartFormRatingMinutes() : 0;
    }
};

}  // namespace tobrins::events
