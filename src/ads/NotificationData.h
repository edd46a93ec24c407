#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "common/EventType.h"

namespace tobrins::ads {

enum class NotificationType : std::int32_t {
    Undefined = 0,
    Event = 1,
    WorkerLimit = 2,
    FreeChest = 3,
    ThreeDays = 4,
    SevenDays = 5,
    PineConesLineEnd = 6,
};

// A live event's start, or the approaching end of one, as the live events announce it.
struct EventNotificationInfo {
    std::chrono::local_seconds Time{};
    bool IsStart = false;
    common::EventType Type = common::EventType::None;
    std::string EventId;

    friend bool operator==(const EventNotificationInfo&, const EventNotificationInfo&) = default;
};

// One local notification: what it reminds of and when it fires on the player's clock. EventId is
// the mode it belongs to (or the event's id); empty for the come-back reminders.
struct NotificationData {
    NotificationType Type = NotificationType::Undefined;
    std::chrono::local_seconds LocalTime{};
    std::string EventId;
    std::optional<EventNotificationInfo> EventData;

    friend bool operator==(const NotificationData&, const NotificationData&) = default;
};

}  // namespace tobrins::ads
