#pragma once

#include "platform/task/Task.h"
#include "ui/window/WindowSource.h"

namespace tobrins::ui::window::events {

// Opens the window that presents the live events.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
class IEventPresentationWindowController {
public:
    virtual ~IEventPresentationWindowController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show(bool closeButtonState, int horizontalIndex, WindowSource source) = 0;

protected:
    IEventPresentationWindowController() = default;
    IEventPresentationWindowController(const IEventPresentationWindowController&) = default;
    IEventPresentationWindowController& operator=(const IEventPresentationWindowController&) = default;
};

}  // namespace tobrins::ui::window::events
