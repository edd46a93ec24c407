#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "balance/EventInfo.h"
#include "events/IEventCalendar.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::userdata {
class IAbTestsDataProvider;
}

namespace tobrins::balance {

class IEventsConfigProvider;

// The live events of the application config, by event key, as this player sees them: each end is
// pushed back by a few seconds that depend on the device, so that not every device asks the
// server at the same moment when an event ends, and the level at which events open may come from
// an AB test. Filled once at start-up and rebuilt at every start; nothing of it is saved.
class EventInfoProvider final : public events::IEventCalendar {
public:
    // The AB test whose groups B and C open every event at a fixed level.
    static constexpr const char* UnlockLevelsAbTest = "different_unlock_levels";

    // The application configs serve as the events provider, the global user data as the AB-test
    // provider.
    EventInfoProvider(const IEventsConfigProvider& appConfigs, userdata::IAbTestsDataProvider& abTests);
    EventInfoProvider(const EventInfoProvider&) = delete;
    EventInfoProvider& operator=(const EventInfoProvider&) = delete;

    // Builds the records from the events config; runs after the AB tests are initialised.
    void Initialize();

    // The record of the event, or nothing with an error line when there is none.
    std::optional<EventInfo> operator[](const std::string& eventId) const override;
    // Stores the record under the key.
    void Set(const std::string& eventId, EventInfo info);
    bool TryGetEventInfo(const std::string& eventId, EventInfo& info) const override;
    void Clear();

    // 6 for group B of the unlock-levels test, 5 for group C, else the given level.
    std::int32_t GetAvailabilityLevel(std::int32_t defaultAvailabilityLevel) const;

    // The records ordered by start date; equal start dates keep the key order.
    const std::vector<EventInfo>& Events() const override { return events_; }

    // 10 to 90 seconds, the same on every start of one device.
    std::int32_t EventEndOffsetSeconds = 0;

    // The offset for a device id.
    static std::int32_t EndOffsetSecondsFor(const std::string& deviceId);

private:
    void RebuildEvents();

    const IEventsConfigProvider& appConfigs_;
    userdata::IAbTestsDataProvider& abTests_;
    platform::json::OrderedMap<std::string, EventInfo> byKey_;
    std::vector<EventInfo> events_;
};

}  // namespace tobrins::balance
