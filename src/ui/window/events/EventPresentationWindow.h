#pragma once

#include <string_view>

#include "ui/window/BaseWindow.h"

namespace tobrins::ui::window::events {

// The window that presents the live events.
//
// Declared here with what the HUD reads; the window comes with its feature.
class EventPresentationWindow : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "EventPresentationWindow";
    std::string_view WindowType() const override { return ViewType; }
};

}  // namespace tobrins::ui::window::events
