/*
 * Ties a resource bar to the shop, the UI unlocks and the open popups and windows. Subscriptions
 * are added to the window and end with it, and handlers that touch the bar go through a
 * ComponentRef and check it first. Several handlers also capture this object, which therefore has
 * to outlive the bars it is given. Shop opening and the gems count-up are coroutines, and the shop
 * is started without being awaited.
 */
#include "ui/window/resourceview/ResourceWindowMethods.h"

#include <memory>
#include <utility>

#include "common/TimedValueIncrementer.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Merge.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/cardupgrade/LegendaryItemUpgradePopupProvider.h"
#include "ui/popup/cardupgrade/RareItemUpgradePopupProvider.h"
#include "ui/popup/jettonsshop/JettonsShopPopupProvider.h"
#include "ui/popup/piggybank/PiggyBankPopupProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/magiclevel/MagicLevelWindowProvider.h"
#include "ui/window/resourceview/AbstractResourceWindowProvider.h"
#include "ui/window/resourceview/ResourceUiWindowProvider.h"
#include "ui/window/shop/ShopWindowController.h"
#include "ui/window/shop/ShopWindowProvider.h"

namespace tobrins::ui::window::resourceview {
namespace {

// The controller is taken by value so that the coroutine shares its ownership while Show is
// pending; the caller's own pointer is gone by then. Scrolling waits until Show has finished.
platform::task::Task<> ResourceWindowOpenShop(std::shared_ptr<shop::ShopWindowController> controller,
                                              platform::engine::GameObject* callingView,
                                              tobrins::shop::ShopCategoryType type) {
    co_await controller->Show(WindowSource::HudTop, callingView);
    controller->ScrollToType(type);
}

}  // namespace

ResourceWindowMethods::ResourceWindowMethods(WindowController& windows, common::UIUnlockService& unlocks,
                                             popup::PopupController& popups)
    : windows_(windows), unlocks_(unlocks), popups_(popups) {}

void ResourceWindowMethods::Initialize(AbstractResourceWindowProvider& window) {
    using platform::reactive::Unit;
    // A bar may lack either counter, and a null one is skipped. Coins, crystals and pages get no
    // shop shortcut here.
    if (ResourceUiWindowProvider* gems = window.GemsView()) {
        gems->ClickStream()
            .Subscribe([this](const Unit&) { OpenShopWindow(tobrins::shop::ShopCategoryType::Gems); })
            .AddTo(window);
    }
    if (ResourceUiWindowProvider* elixirs = window.ElixirsView()) {
        elixirs->ClickStream()
            .Subscribe([this](const Unit&) { OpenShopWindow(tobrins::shop::ShopCategoryType::Elixirs); })
            .AddTo(window);
    }
    AbstractResourceWindowProvider* bar = &window;
    platform::ui::ComponentRef<AbstractResourceWindowProvider> barRef(bar);
    unlocks_.CheckStream()
        .Subscribe([barRef](const std::pair<config::UIButtons, bool>& check) {
            AbstractResourceWindowProvider* live = barRef.Get();
            if (live == nullptr) {
                return;
            }
            for (ResourceUiWindowProvider* counter : live->UnlockButtons()) {
                // Each check names one button. Counters with another id ignore it, and if two
                // counters share an id both follow it.
                if (counter->ButtonID() == check.first) {
                    counter->SetIsUnlocked(check.second);
                }
            }
        })
        .AddTo(window);
    // Has to come after the subscription above, so that the answers reach this bar.
    unlocks_.Check();
}

void ResourceWindowMethods::OpenShopWindow(tobrins::shop::ShopCategoryType type) {
    shop::ShopWindowProvider* open = nullptr;
    // An open shop is only scrolled, with no second controller and no change to the popups.
    if (windows_.TryGetOpenedWindowOfType(open) && open != nullptr) {
        if (shop::ShopWindowController* controller = open->Controller()) {
            controller->ScrollToType(type);
        }
        return;
    }
    if (dynamic_cast<popup::jettonsshop::JettonsShopPopupProvider*>(popups_.LastOpenedPopup()) != nullptr) {
        popups_.LastOpenedPopup()->Close();
    }
    const std::shared_ptr<shop::ShopWindowController> controller =
        windows_.CreateController<shop::ShopWindowController>();
    if (controller == nullptr) {
        return;
    }
    // The calling view is looked up after the jettons shop was told to close, so it reflects the
    // popup on top by then. The task is not awaited: this method returns before the shop is shown.
    ResourceWindowOpenShop(controller, TryGetPopupWithAccessToShop(), type).Forget();
}

platform::engine::GameObject* ResourceWindowMethods::TryGetPopupWithAccessToShop() const {
    // The cast gives null both for another kind of popup and for no popup, so one test covers the
    // two cases.
    auto* piggyBank = dynamic_cast<popup::piggybank::PiggyBankPopupProvider*>(popups_.LastOpenedPopup());
    return piggyBank != nullptr ? &piggyBank->Owner() : nullptr;
}

void ResourceWindowMethods::BindCraftingLook(AbstractResourceWindowProvider& window) {
    platform::ui::ComponentRef<AbstractResourceWindowProvider> bar(&window);
    // Generic because the four streams may carry different values. The value is ignored, and the
    // look is worked out again from what is open.
    auto update = [this, bar](const auto&) {
        if (AbstractResourceWindowProvider* live = bar.Get()) {
            UpdateResourcesVisibility(*live);
        }
    };
    popups_.PopupShowStream().Subscribe(update).AddTo(window);
    popups_.PopupHideStream().Subscribe(update).AddTo(window);
    windows_.WindowsOpenStream().Subscribe(update).AddTo(window);
    windows_.WindowsCloseStream().Subscribe(update).AddTo(window);
}

// Derived from the present state, not from the event that led here: if the magic-level window
// closes while a rare upgrade popup is still open, crafting stays true and crystals and pages
// remain. The gems counter is left alone in both looks.
void ResourceWindowMethods::UpdateResourcesVisibility(AbstractResourceWindowProvider& window) const {
    const bool crafting =
        popups_.IsPopupOpenedOfType<popup::cardupgrade::RareItemUpgradePopupProvider>() ||
        popups_.IsPopupOpenedOfType<popup::cardupgrade::LegendaryItemUpgradePopupProvider>() ||
        windows_.IsWindowOpenedOfType<magiclevel::MagicLevelWindowProvider>();
    auto show = [](ResourceUiWindowProvider* counter, bool isShown) {
        if (counter != nullptr && !counter->IsDestroyed()) {
            counter->Owner().SetActive(isShown);
        }
    };
    show(window.CoinsView(), !crafting);
    show(window.ElixirsView(), !crafting);
    show(window.CrystalsView(), crafting);
    show(window.PagesView(), crafting);
}

// The arguments are taken by value because the coroutine runs on after its caller has returned;
// the two times add up to about 2.2 s.
platform::task::Task<> ResourceWindowMethods::UpdateGemsCountOverTime(
    platform::ui::ComponentRef<AbstractResourceWindowProvider> window, platform::numeric::BigInteger from,
    platform::numeric::BigInteger to) {
    tobrins::common::TimedValueIncrementer incrementer;
    incrementer.Initialize(from, to, CounterIncrementAfterBoughtTime, CounterIncrementAfterBoughtDelay);
    // Subscribed before Start so that no value of the count is missed. If the bar goes meanwhile,
    // the count runs to its end and writes nothing.
    platform::reactive::Disposable counting =
        incrementer.Current().Subscribe([window](const platform::numeric::BigInteger& value) {
            if (AbstractResourceWindowProvider* live = window.Get()) {
                live->UpdateGemsCount(value.ToString());
            }
        });
    co_await incrementer.Start();
    counting.Dispose();
}

}  // namespace tobrins::ui::window::resourceview
