#pragma once

#include <cstdint>
#include <string>

#include "events/LastEventInfo.h"

namespace tobrins::userdata {
class ICoolnessDataProvider;
}

namespace tobrins::events {

class IEventCalendar;

// How the player behaved in the recent live events (rewarded ads, gems spent, key rewards
// offered), kept per event in the global coolness record ("coolness.json"), at most five events.
class EventsHistory {
public:
    static constexpr std::size_t MaxRecords = 5;

    EventsHistory(userdata::ICoolnessDataProvider& coolness, const IEventCalendar& calendar);
    EventsHistory(const EventsHistory&) = delete;
    EventsHistory& operator=(const EventsHistory&) = delete;

    // The last event of the calendar that has ended (its end before now); empty when none.
    std::string LastEventId() const;
    // True when any of the three maps is empty.
    bool IsEventsHistoryEmpty() const;
    events::LastEventInfo LastEventInfo() const;
    events::OldLastEventInfo OldLastEventInfo() const;
    // The last ended event is not the last one the player took part in.
    bool WasSkippedLastEvent() const;

    // Opens the history of an event at the player's first entry. Gems spent in it before (an entry
    // without ad and key counts) stay counted.
    void RegisterEvent(const std::string& eventId, std::int32_t eventKeyRewardsCount);
    // Counts a rewarded ad for the running event, once it is registered; nothing in the main game.
    void IncrementAdCountIfKeyAndCrownsEvent();
    // Adds spent gems to the running event; nothing in the main game.
    void IncrementGemsPurchaseCountIfKeyAndCrownsEvent(std::int32_t gemsSpent);

private:
    void Trim();

    userdata::ICoolnessDataProvider& coolness_;
    const IEventCalendar& calendar_;
};

}  // namespace tobrins::events
