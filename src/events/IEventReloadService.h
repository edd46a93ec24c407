#pragma once

#include <functional>
#include <string>

#include "common/EventType.h"
#include "platform/task/Task.h"

namespace tobrins::events {

// What the live events need of the reload service: the switch between the main game and an event
// is a scene reload that the composition root's reload service runs.
class IEventReloadService {
public:
    using ReloadEnded = std::function<platform::task::Task<>()>;

    virtual ~IEventReloadService() = default;

    // True while any reload runs; mode switches and schedule ticks wait for it.
    virtual bool IsReloading() const = 0;
    // Enters the mode ("Main" with EventType::Main leaves an event); reloadEnded, when given, is
    // awaited just before the game scene is loaded.
    virtual platform::task::Task<> ReloadWithEventId(std::string eventId, common::EventType eventType,
                                                     ReloadEnded reloadEnded) = 0;
    // Rereads the configs of the new balance version.
    virtual platform::task::Task<> VersionUpgradeReload() = 0;
};

}  // namespace tobrins::events
