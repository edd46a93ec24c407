#pragma once

#include <string_view>

#include "ui/window/BaseWindow.h"

namespace tobrins::ui::window::cards {

// The cards window: the player's cards and items.
//
// Declared here with what the HUD reads; the window comes with its feature.
class CardWindowProvider : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "CardWindowProvider";
    std::string_view WindowType() const override { return ViewType; }
};

}  // namespace tobrins::ui::window::cards
