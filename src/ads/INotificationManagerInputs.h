#pragma once

#include <optional>
#include <string>

#include "common/EventType.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ads {

// What the notification manager reads of the application and the game scene.
class INotificationManagerInputs {
public:
    virtual ~INotificationManagerInputs() = default;

    // True when the application gains the focus, false when it loses it.
    virtual platform::reactive::Observable<bool> FocusChanged() = 0;
    // Right before the game scene is reloaded for a mode switch.
    virtual platform::reactive::Observable<platform::reactive::Unit> BeforeEventReload() = 0;
    virtual bool IsMainMode() const = 0;
    // "Main" for the main game, else the running event's id.
    virtual std::string CurrentEventId() const = 0;
    // Whether the events config knows the id.
    virtual bool IsConfiguredEvent(const std::string& eventId) const = 0;
    // The string table's text of the key formatted with the argument (when there is one).
    virtual std::string Localize(const std::string& key, const std::optional<std::string>& argument) const = 0;
    // The localised name of the event type.
    virtual std::string EventName(common::EventType type) const = 0;
};

}  // namespace tobrins::ads
