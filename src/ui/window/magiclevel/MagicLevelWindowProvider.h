#pragma once

#include <string_view>

#include "ui/window/BaseWindow.h"

namespace tobrins::ui::window::magiclevel {

// The magic-level window, where items are crafted.
//
// Declared here with what the HUD reads; the window comes with the magic level.
class MagicLevelWindowProvider : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "MagicLevelWindowProvider";
    std::string_view WindowType() const override { return ViewType; }
};

}  // namespace tobrins::ui::window::magiclevel
