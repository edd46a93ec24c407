#pragma once

#include <cstdint>
#include <string>

#include "common/EventType.h"
#include "config/EventsConfig.h"

namespace tobrins::config {
class EventGlobalConfig;
}

namespace tobrins::events {

// What the events service reads of the loaded content and configs, and the rotation draws, all of
// which live above the features. Read on every use: reloads replace what stands behind them.
class IEventContent {
public:
    virtual ~IEventContent() = default;

    // The event-wide config of the current event type; none while it is not loaded.
    virtual const config::EventGlobalConfig* EventGlobalConfig() const = 0;
    virtual bool IsEventGlobalConfigInVersion(const std::string& balanceVersion,
                                              common::EventType eventType) const = 0;
    // The application's events config; none before the application configs are loaded.
    virtual const config::EventsConfig* EventsConfig() const = 0;
    // The first event number chosen by the newer segmentation logic.
    virtual std::int32_t EventIdToStartNewSegmentationLogic() const = 0;

    // Draws and stores a rotation for the type under the newer logic (complexity and coolness).
    virtual void SetRotation(common::EventType eventType, const std::string& complexityId,
                             std::int32_t coolness) = 0;
    // The same under the older logic (its own coolness weights).
    virtual void SetOldRotation(common::EventType eventType) = 0;
};

}  // namespace tobrins::events
