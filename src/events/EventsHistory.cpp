/*
 * Keeps a per-event record of ads, key rewards and spent gems in three maps of the coolness data,
 * all keyed by event id, and answers questions about the last ended event. RegisterEvent fills all
 * three maps and trims them, while the two increment methods write to the event whose scene runs
 * now and request a save. Gems may arrive before the registration, so the entry map can hold an
 * event that both count maps lack. Which event ended last is read from the calendar, not from the
 * record.
 */
#include "events/EventsHistory.h"

#include <algorithm>
#include <vector>

#include "common/ServerTime.h"
#include "events/EventsService.h"
#include "events/IEventCalendar.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "userdata/ICoolnessDataProvider.h"

namespace tobrins::events {
namespace {

const platform::log::FeatureLog& EventsHistoryLog() {
    static const platform::log::FeatureLog log("EventsHistory");
    return log;
}

}  // namespace

EventsHistory::EventsHistory(userdata::ICoolnessDataProvider& coolness, const IEventCalendar& calendar)
    : coolness_(coolness), calendar_(calendar) {}

// Walks the events in order of start and keeps the last one that has ended, so the later start
// wins, not the later end. With now at 60, an event running 10 to 50 loses to one running 20 to
// 30.
std::string EventsHistory::LastEventId() const {
    std::vector<EventInfo> events = calendar_.Events();
    std::stable_sort(events.begin(), events.end(), [](const EventInfo& left, const EventInfo& right) {
        return left.StartDate < right.StartDate;
    });
    const std::int64_t now = common::ServerTime::CurrentUtc();
    std::string lastEventId;
    for (const EventInfo& info : events) {
        if (info.EndDate < now) {
            lastEventId = info.Id;
        }
    }
    return lastEventId;
}

bool EventsHistory::IsEventsHistoryEmpty() const {
    const userdata::CoolnessData::ReadOnly& data = coolness_.CoolnessData().ReadOnly();
    // Gems spent before the registration fill DataByEvents alone, so a history made only of such
    // an entry still counts as empty.
    return data.EventAdCount().empty() || data.EventKeysCount().empty() || data.DataByEvents().empty();
}

LastEventInfo EventsHistory::LastEventInfo() const {
    const std::string eventId = LastEventId();
    const userdata::CoolnessData::ReadOnly& data = coolness_.CoolnessData().ReadOnly();
    // The qualifier is needed: inside the class the plain name means this method, not the type.
    // Each map is searched on its own, and a missing entry leaves that field at its default.
    events::LastEventInfo info;
    if (const auto ads = data.EventAdCount().find(eventId); ads != data.EventAdCount().end()) {
        info.AdCount = ads->second;
    }
    if (const auto keys = data.EventKeysCount().find(eventId); keys != data.EventKeysCount().end()) {
        info.KeysCount = keys->second;
    }
    if (const auto entry = data.DataByEvents().find(eventId); entry != data.DataByEvents().end()) {
        info.CoolnessEventData = entry->second;
    }
    return info;
}

OldLastEventInfo EventsHistory::OldLastEventInfo() const {
    const events::LastEventInfo info = LastEventInfo();
    return events::OldLastEventInfo{info.AdCount, info.KeysCount};
}

bool EventsHistory::WasSkippedLastEvent() const {
    const userdata::CoolnessData::ReadOnly& data = coolness_.CoolnessData().ReadOnly();
    std::string lastVisitedId;
    std::int64_t lastVisitedTime = 0;
    for (const auto& [eventId, entry] : data.DataByEvents()) {
        // An entry needs a start time above 0 to be picked, and of two equal times the first one
        // met stays.
        if (entry.StartEventTime > lastVisitedTime) {
            lastVisitedTime = entry.StartEventTime;
            lastVisitedId = eventId;
        }
    }
    const std::string lastEventId = LastEventId();
    // With no ended event and no visited one, both ids are empty and equal, so nothing counts as
    // skipped.
    const bool skipped = lastEventId != lastVisitedId;
    if (skipped) {
        EventsHistoryLog().Log("Last event was skipped; Last event id: {}; Last visited event id: {}",
                               lastEventId, lastVisitedId);
    }
    return skipped;
}

void EventsHistory::RegisterEvent(const std::string& eventId, std::int32_t eventKeyRewardsCount) {
    userdata::IUserDataProxy<userdata::CoolnessData>& proxy = coolness_.CoolnessData();
    const userdata::CoolnessData::ReadOnly& current = proxy.ReadOnly();
    const auto existing = current.DataByEvents().find(eventId);
    // An entry with its ad count is a registered event. An entry without one was made by gems spent
    // in the event's scene before the registration: it is completed, keeping those gems.
    if (existing != current.DataByEvents().end() && current.EventAdCount().contains(eventId)) {
        return;
    }
    // Copied before the writes below, because insert_or_assign replaces the whole entry. If 30
    // gems were spent before the registration, the new entry starts at 30 instead of 0.
    const std::int64_t gemsSpent =
        existing != current.DataByEvents().end() ? existing->second.GemsSpentForEvent : 0;
    EventInfo info;
    // The calendar's start date is preferred, so Trim and WasSkippedLastEvent order events by when
    // they began. It also replaces the time of spending that a gems-only entry carries.
    const std::int64_t startTime =
        calendar_.TryGetEventInfo(eventId, info) ? info.StartDate : common::ServerTime::CurrentUtc();

    userdata::CoolnessData& data = proxy.ReadWrite();
    data.EventAdCount.insert_or_assign(eventId, 0);
    data.EventKeysCount.insert_or_assign(eventId, eventKeyRewardsCount);
    data.DataByEvents.insert_or_assign(eventId, userdata::CoolnessEventData{eventId, gemsSpent, startTime});
    // Runs after the insertion, so the new event takes part in the choice and is itself dropped if
    // it has the earliest start.
    Trim();

    platform::json::JsonSettings settings;
    settings.formatting = platform::json::Formatting::Indented;
    EventsHistoryLog().Log("\n{}", platform::json::ToJson(proxy.ReadWrite(), settings));
    proxy.RequestSave();
}

// Drops the entries with the earliest start until MaxRecords remain: six entries starting at 10,
// 20, 30, 40, 50 and 60 lose the one at 10. The count maps then lose every id that has no entry
// left.
void EventsHistory::Trim() {
    userdata::CoolnessData& data = coolness_.CoolnessData().ReadWrite();
    while (data.DataByEvents.size() > MaxRecords) {
        auto oldest = data.DataByEvents.begin();
        for (auto entry = data.DataByEvents.begin(); entry != data.DataByEvents.end(); ++entry) {
            if (entry->second.StartEventTime < oldest->second.StartEventTime) {
                oldest = entry;
            }
        }
        data.DataByEvents.erase(oldest);
        for (userdata::CoolnessData::CountMap* counts : {&data.EventKeysCount, &data.EventAdCount}) {
            // The ids are collected first, since erasing the current element would break the range
            // loop over the same map.
            std::vector<std::string> dropped;
            for (const auto& [eventId, count] : *counts) {
                if (!data.DataByEvents.contains(eventId)) {
                    dropped.push_back(eventId);
                }
            }
            for (const std::string& eventId : dropped) {
                counts->erase(eventId);
            }
        }
    }
}

void EventsHistory::IncrementAdCountIfKeyAndCrownsEvent() {
    if (EventsService::IsMainMode()) {
        return;
    }
    const std::string& eventId = EventsService::CurrentEventId();
    userdata::IUserDataProxy<userdata::CoolnessData>& proxy = coolness_.CoolnessData();
    // The check keeps operator[] below from creating a count. RegisterEvent takes an entry with an
    // ad count as registered, so a count made early would stop it from filling in the key count
    // and the start date.
    if (!proxy.ReadOnly().EventAdCount().contains(eventId)) {
        return;
    }
    ++proxy.ReadWrite().EventAdCount[eventId];
    proxy.RequestSave();
}

void EventsHistory::IncrementGemsPurchaseCountIfKeyAndCrownsEvent(std::int32_t gemsSpent) {
    if (EventsService::IsMainMode()) {
        return;
    }
    const std::string& eventId = EventsService::CurrentEventId();
    userdata::IUserDataProxy<userdata::CoolnessData>& proxy = coolness_.CoolnessData();
    userdata::CoolnessData& data = proxy.ReadWrite();
    // Unlike the ad count, gems need no registration: the first spending creates the entry, and
    // RegisterEvent later carries its amount over.
    if (const auto entry = data.DataByEvents.find(eventId); entry != data.DataByEvents.end()) {
        entry->second.GemsSpentForEvent += gemsSpent;
    } else {
        data.DataByEvents.insert_or_assign(
            eventId, userdata::CoolnessEventData{eventId, gemsSpent, common::ServerTime::CurrentUtc()});
    }
    proxy.RequestSave();
}

}  // namespace tobrins::events
