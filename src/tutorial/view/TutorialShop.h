#pragma once

#include "tutorial/nodes/activities/ITutorialShop.h"

namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::tutorial {

// The shop window of the game scene's window stack, as a step scrolls it.
class TutorialShop final : public ITutorialShop {
public:
    explicit TutorialShop(const ui::window::WindowController& windows) : windows_(windows) {}

    void ScrollOpenShopTo(shop::ShopCategoryType category) override;

private:
    const ui::window::WindowController& windows_;
};

}  // namespace tobrins::tutorial
