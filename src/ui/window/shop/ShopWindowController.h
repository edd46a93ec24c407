#pragma once

#include "platform/task/Task.h"
#include "shop/ShopCategoryType.h"
#include "ui/window/WindowSource.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::shop {

// Opens the shop window and moves it to a section.
//
// Declared here with what the HUD calls; the shop comes with its own feature. Until it does the
// window factory has no shop and the HUD's shop shortcuts open nothing.
class ShopWindowController {
public:
    virtual ~ShopWindowController() = default;

    // Opens the shop; a calling view (a popup the shop was opened from) is hidden while the shop
    // is open. Completes once the shop is open.
    virtual platform::task::Task<> Show(WindowSource source, platform::engine::GameObject* callingView) = 0;
    virtual void ScrollToType(tobrins::shop::ShopCategoryType type) = 0;

protected:
    ShopWindowController() = default;
    ShopWindowController(const ShopWindowController&) = default;
    ShopWindowController& operator=(const ShopWindowController&) = default;
};

}  // namespace tobrins::ui::window::shop
