#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::window::gamehud {

// The resource bar at the top of the screen, the main game's or a live event's.
class IResourceWindowController {
public:
    virtual ~IResourceWindowController() = default;

    // Opens the bar (window type "AbstractResourceWindowProvider") and binds it to the player's
    // resources; completes once it is open.
    virtual platform::task::Task<> Show() = 0;
    // Writes every counter again from the resources as they are now; only after Show.
    virtual void ForceUpdate() {}

protected:
    IResourceWindowController() = default;
    IResourceWindowController(const IResourceWindowController&) = default;
    IResourceWindowController& operator=(const IResourceWindowController&) = default;
};

}  // namespace tobrins::ui::window::gamehud
