#pragma once

#include <string_view>

#include "ui/window/BaseWindow.h"

namespace tobrins::ui::window::shop {

class ShopWindowController;

// The shop window, driven by its controller.
//
// Declared here with what the HUD reads; the window comes with the shop.
class ShopWindowProvider : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "ShopWindowProvider";
    std::string_view WindowType() const override { return ViewType; }

    ShopWindowController* Controller() const { return controller_; }
    void SetController(ShopWindowController* controller) { controller_ = controller; }

private:
    ShopWindowController* controller_ = nullptr;
};

}  // namespace tobrins::ui::window::shop
