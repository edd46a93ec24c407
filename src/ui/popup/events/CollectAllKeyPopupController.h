#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::events {

// In a live event: tells the player to collect every key of the level before the portal.
//
// Declared here with what the activation requests call; the popup itself comes with the live
// events.
class CollectAllKeyPopupController {
public:
    virtual ~CollectAllKeyPopupController() = default;

    // Runs until the popup has closed; callers do not wait for it.
    virtual platform::task::Task<> Show() = 0;

protected:
    CollectAllKeyPopupController() = default;
    CollectAllKeyPopupController(const CollectAllKeyPopupController&) = default;
    CollectAllKeyPopupController& operator=(const CollectAllKeyPopupController&) = default;
};

}  // namespace tobrins::ui::popup::events
