#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::window::minigames {

// Opens the mini-games window.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
class IMiniGameWindowController {
public:
    virtual ~IMiniGameWindowController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    IMiniGameWindowController() = default;
    IMiniGameWindowController(const IMiniGameWindowController&) = default;
    IMiniGameWindowController& operator=(const IMiniGameWindowController&) = default;
};

}  // namespace tobrins::ui::window::minigames
