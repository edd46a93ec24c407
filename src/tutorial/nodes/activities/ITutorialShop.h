#pragma once

#include "shop/ShopCategoryType.h"

namespace tobrins::tutorial {

// The shop window as a step drives it.
class ITutorialShop {
public:
    virtual ~ITutorialShop() = default;
    // Scrolls the open shop to the section (nothing when it does not show that section); nothing
    // while the shop is closed.
    virtual void ScrollOpenShopTo(shop::ShopCategoryType category) = 0;
};

}  // namespace tobrins::tutorial
