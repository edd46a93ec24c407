#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::window::gamehud {

// The resource bar at the top of the screen, the main game's or a live event's.
//
// Declared here with what the HUD's start calls; the bars come with the HUD.
class IResourceWindowController {
public:
    virtual ~IResourceWindowController() = default;

    // Opens the bar (window type "AbstractResourceWindowProvider"); completes once it is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    IResourceWindowController() = default;
    IResourceWindowController(const IResourceWindowController&) = default;
    IResourceWindowController& operator=(const IResourceWindowController&) = default;
};

}  // namespace tobrins::ui::window::gamehud
