#pragma once

#include "platform/task/Task.h"
#include "ui/window/WindowSource.h"

namespace tobrins::ui::window::cards {

// Opens the cards window.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
class CardWindowController {
public:
    virtual ~CardWindowController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show(WindowSource source) = 0;

protected:
    CardWindowController() = default;
    CardWindowController(const CardWindowController&) = default;
    CardWindowController& operator=(const CardWindowController&) = default;
};

}  // namespace tobrins::ui::window::cards
