#pragma once

#include "platform/task/Task.h"
#include "ui/window/WindowSource.h"

namespace tobrins::ui::window::wheel {

// Opens the wheel of fortune.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
class WheelWindowController {
public:
    virtual ~WheelWindowController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show(WindowSource source) = 0;

protected:
    WheelWindowController() = default;
    WheelWindowController(const WheelWindowController&) = default;
    WheelWindowController& operator=(const WheelWindowController&) = default;
};

}  // namespace tobrins::ui::window::wheel
