#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::window::events {

// Opens the live event's rating window, on its crown section or not.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
class IEventRatingWindowController {
public:
    virtual ~IEventRatingWindowController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show(bool openCrownSection) = 0;

protected:
    IEventRatingWindowController() = default;
    IEventRatingWindowController(const IEventRatingWindowController&) = default;
    IEventRatingWindowController& operator=(const IEventRatingWindowController&) = default;
};

}  // namespace tobrins::ui::window::events
