#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::window::magiclevel {

// Opens the magic-level window.
//
// Declared here with what the HUD calls; the window comes with the magic level.
class MagicLevelWindowController {
public:
    virtual ~MagicLevelWindowController() = default;

    // Completes once the window is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    MagicLevelWindowController() = default;
    MagicLevelWindowController(const MagicLevelWindowController&) = default;
    MagicLevelWindowController& operator=(const MagicLevelWindowController&) = default;
};

}  // namespace tobrins::ui::window::magiclevel
