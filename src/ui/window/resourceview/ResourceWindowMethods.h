#pragma once

#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "shop/ShopCategoryType.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui::common {
class UIUnlockService;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::window::resourceview {

class AbstractResourceWindowProvider;

// What the main and the event resource bar share: the shop shortcuts of the gems and elixirs
// counters, and the buy buttons that follow the UI unlocks. One per game scene.
class ResourceWindowMethods {
public:
    ResourceWindowMethods(WindowController& windows, common::UIUnlockService& unlocks,
                          popup::PopupController& popups);

    // Binds the bar's counters for the window's lifetime and sets their buy buttons at once.
    void Initialize(AbstractResourceWindowProvider& window);
    // Scrolls an open shop to the section, or opens the shop there (over the piggy bank's popup
    // when that is on top, closing the jettons shop when that is).
    void OpenShopWindow(tobrins::shop::ShopCategoryType type);
    // The popup on top when it is the piggy bank's, which the shop opens over.
    platform::engine::GameObject* TryGetPopupWithAccessToShop() const;

    // Binds the crafting look for the window's lifetime: crystals and pages stand in for coins
    // and elixirs while a rare or legendary item upgrade popup or the magic-level window is open.
    // Until the first popup or window event the counters keep the template's look.
    void BindCraftingLook(AbstractResourceWindowProvider& window);
    void UpdateResourcesVisibility(AbstractResourceWindowProvider& window) const;

    // After a piggy-bank purchase: the gems counter counts from the old to the new amount in
    // plain digits (0.9 s wait, then 1.3 s); the gems' own redraws still write over it.
    static platform::task::Task<> UpdateGemsCountOverTime(
        platform::ui::ComponentRef<AbstractResourceWindowProvider> window, platform::numeric::BigInteger from,
        platform::numeric::BigInteger to);
    static constexpr float CounterIncrementAfterBoughtTime = 1.3f;
    static constexpr float CounterIncrementAfterBoughtDelay = 0.9f;

private:
    WindowController& windows_;
    common::UIUnlockService& unlocks_;
    popup::PopupController& popups_;
};

}  // namespace tobrins::ui::window::resourceview
