/*
 * Scrolls the shop window to a category if one is open, and otherwise does nothing.
 */
#include "tutorial/view/TutorialShop.h"

#include "ui/window/WindowController.h"
#include "ui/window/shop/ShopWindowController.h"
#include "ui/window/shop/ShopWindowProvider.h"

namespace tobrins::tutorial {

void TutorialShop::ScrollOpenShopTo(shop::ShopCategoryType category) {
    ui::window::shop::ShopWindowProvider* open = nullptr;
    if (!windows_.TryGetOpenedWindowOfType(open) || open == nullptr) {
        return;
    }
    // An open shop may have no controller; the request is then dropped, not kept for later.
    if (ui::window::shop::ShopWindowController* controller = open->Controller()) {
        controller->ScrollToType(category);
    }
}

}  // namespace tobrins::tutorial
