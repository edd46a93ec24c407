#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/NotificationData.h"

namespace tobrins::ads {

// What the notification scheduler reads of the running game scene. Times are Unix seconds of the
// server clock unless they say otherwise.
class INotificationScheduleSources {
public:
    virtual ~INotificationScheduleSources() = default;

    // "Main" for the main game, else the running event's id.
    virtual std::string CurrentEventId() const = 0;
    // The end of the event, when it has one.
    virtual std::optional<std::int64_t> EventEndTimeUtc(const std::string& eventId) const = 0;
    // When the free-worker spawner will have filled the field up to the worker limit.
    virtual std::optional<std::int64_t> WorkerLimitReachTimeUtc() const = 0;
    // When each pending free chest becomes ready.
    virtual std::vector<std::int64_t> NextFreeChestTimesUtc() const = 0;
    // One hour before the end of the running, unfinished cones line; 0 or less when there is none.
    virtual std::int64_t ConesLineEndedTime() const = 0;
    // The next start or ending of a live event worth announcing.
    virtual std::optional<EventNotificationInfo> NextEventNotification() const = 0;
    // The player's last visit, from the mode's persistent record.
    virtual std::int64_t LastVisitTimeUtc() const = 0;
};

}  // namespace tobrins::ads
