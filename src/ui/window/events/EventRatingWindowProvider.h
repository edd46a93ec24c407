#pragma once

#include <string_view>

#include "ui/window/BaseWindow.h"

namespace tobrins::ui::window::events {

// The live event's rating window.
//
// Declared here with what the HUD reads; the window comes with its feature.
class EventRatingWindowProvider : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "EventRatingWindowProvider";
    std::string_view WindowType() const override { return ViewType; }
};

}  // namespace tobrins::ui::window::events
