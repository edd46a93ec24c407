#pragma once

#include <cstdint>
#include <string>

#include "common/EventType.h"

namespace tobrins::ads {

// What opening a live event from a notification reads and drives of the game.
class IOpenFromNotificationInputs {
public:
    virtual ~IOpenFromNotificationInputs() = default;

    virtual bool IsMainMode() const = 0;
    // Set once per run; an event is opened from a notification only while it is.
    virtual bool IsOpenLoading() const = 0;
    virtual void ClearOpenLoading() = 0;
    virtual std::string AvailableEventId() const = 0;
    virtual common::EventType AvailableEventType() const = 0;
    virtual bool IsAvailableEventReadyToPlay() const = 0;

    virtual void ShowLoadingWindow() = 0;
    virtual void HideLoadingWindow() = 0;

    virtual std::int64_t LastVisitTimeUtc() const = 0;
    virtual void SetLastVisitTimeUtc(std::int64_t value) = 0;
    virtual bool IsLevelLoaded() const = 0;
    virtual bool IsHudInitialized() const = 0;

    // Starts entering the event; false when it was refused (a reload runs).
    virtual bool RunEvent(const std::string& eventId, common::EventType type) = 0;
};

}  // namespace tobrins::ads
