/*
 * Runs the popup of one rare item from opening to the click that ends it. ShowForRareItem builds
 * the view data, opens the popup, fills it and ties its buttons to HandleClick and OpenStore.
 * HandleClick reads the item's state and takes one of three paths: the shop for an item not found,
 * the upgrade followed by its animated popup, or the popup that buys missing resources. The work
 * is done in coroutines that may outlive their caller and the view, so they hold a shared pointer
 * to the controller and check a weak pointer to the view before closing it.
 */
#include "ui/popup/cardupgrade/RareItemUpgradePopupController.h"

#include <exception>
#include <string>
#include <utility>

#include "balance/RareItemUpgradeService.h"
#include "balance/RareItemsInfoProvider.h"
#include "common/LocaleArgument.h"
#include "config/ItemTypeExtensions.h"
#include "config/RareItemConfig.h"
#include "config/UIButtons.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "shop/ShopCategoryType.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/buyabsent/IBuyAbsentResourcesPopupController.h"
#include "ui/popup/cardupgrade/ItemUpgradeViewData.h"
#include "ui/popup/cardupgrade/RareItemUpgradePopupProvider.h"
#include "ui/popup/cardupgrade/UpgradeAnimatedPopupController.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowSource.h"
#include "ui/window/shop/ShopWindowController.h"
#include "userdata/RareItemResource.h"

namespace tobrins::ui::popup::cardupgrade {

namespace rare_item_upgrade_popup_detail {

const platform::log::FeatureLog kLog{"RareItemPopup"};

// Opens the shop on its chests; false, logged, when it could not open.
platform::task::Task<bool> OpenShopOnChests(window::WindowController& windows, window::WindowSource source) {
    // A null controller counts as a shop that did not open, the same as an exception from Show, so
    // callers have a single false to handle.
    std::shared_ptr<window::shop::ShopWindowController> shop =
        windows.CreateController<window::shop::ShopWindowController>();
    if (shop == nullptr) {
        co_return false;
    }
    try {
        co_await shop->Show(source, nullptr);
    } catch (const std::exception& error) {
        kLog.Error("The shop did not open: {}", error.what());
        co_return false;
    }
    // Scrolling waits until Show has completed, when the shop is open.
    shop->ScrollToType(tobrins::shop::ShopCategoryType::Chests);
    co_return true;
}

// Runs the handler on every click of the button. A missing button, or one without its inner
// Button, is passed over, so a view that lacks a part still opens. The handler is copied into the
// subscription, which is tied to the owner; whatever the handler captures is kept as long as that
// subscription.
template <typename Button, typename Handler>
void OnClick(Button* button, platform::engine::GameObject& owner, Handler handler) {
    if (button == nullptr || button->Button() == nullptr) {
        return;
    }
    button->Button()
        ->OnClick()
        .Subscribe([handler](const platform::reactive::Unit&) { handler(); })
        .AddTo(owner);
}

}  // namespace rare_item_upgrade_popup_detail

RareItemUpgradePopupController::RareItemUpgradePopupController(
    PopupController& popups, const balance::RareItemsInfoProvider& rareItems,
    window::WindowController& windows, const common::UIUnlockService& uiUnlock,
    balance::RareItemUpgradeService& upgrades)
    : popups_(popups), rareItems_(rareItems), windows_(windows), uiUnlock_(uiUnlock), upgrades_(upgrades) {}

RareItemUpgradePopupController::~RareItemUpgradePopupController() = default;

// Asks the window factory whether it holds a shop controller and creates nothing. It decides both
// whether the store button is offered and whether a click may try the shop.
bool RareItemUpgradePopupController::CanOpenShop() const {
    return windows_.Factory().Holds<window::shop::ShopWindowController>();
}

ItemUpgradePopupProvider::ViewData RareItemUpgradePopupController::CreateViewData(
    tobrins::common::RareItemType itemType) const {
    const balance::PortraitViewData model = rareItems_.GetViewModel(itemType);
    const balance::RareItemsInfoProvider::RareItemInfo info = rareItems_.GetItemData(itemType);
    const balance::RareItemUpgradeInfo upgrade = rareItems_.GetUpgradeInfo(info);
    // GetItemBonusInfo fills all three strings, but this popup passes on the current and the next
    // value only.
    std::string previous;
    std::string current;
    std::string next;
    rareItems_.GetItemBonusInfo(*info.Item, *info.Config, previous, current, next);
    ItemUpgradePopupProvider::ViewData data =
        ItemUpgradeViewData(model, *info.Config, tobrins::common::RarityType::Rare, std::move(current),
                            std::move(next), upgrade.RewardMagicPoints);
    data.Requirement.Resource1 = {true,
                                  config::RareItemTypeExtensions::GetScrollIcon(itemType),
                                  upgrade.ScrollsCurrent,
                                  upgrade.ScrollsPrice,
                                  config::UniversalRewardType::Scroll,
                                  false};
    data.Requirement.Resource2 = {true,
                                  "core_icon_resource_crystall",
                                  upgrade.CrystalsCurrent,
                                  upgrade.CrystalsPrice,
                                  config::UniversalRewardType::Crystal,
                                  false};
    // This flag is the full check that the upgrade can be made now. The one below reads the
    // separate IsUpgradable field, because it must hold while crystals are short: with scrolls at
    // 10 of 10 and crystals at 300 of 500 buying is offered, with scrolls at 9 of 10 it is not.
    data.IsUpgradable = upgrade.IsUpgradeAvailable();
    // Only the crystals are missing: those can be bought.
    data.CanBuyAbsentResource =
        upgrade.IsUpgradable && upgrade.IsEnoughScrollsForUpgrade() && !upgrade.IsEnoughCrystalsForUpgrade();
    data.NotFoundViewModel = {model.State, model.UnlockLevel,
                              config::RareItemTypeExtensions::GetScrollIcon(itemType)};
    return data;
}

platform::task::Task<> RareItemUpgradePopupController::ShowForRareItem(
    tobrins::common::RareItemType itemType) {
    namespace detail = rare_item_upgrade_popup_detail;
    // The callers drop the controller once this returns; the view's buttons keep it.
    const std::shared_ptr<RareItemUpgradePopupController> self = weak_from_this().lock();
    rareItems_.SetInfoShowed(itemType);
    // The click handlers carry the view but not the item, so they read the item from here.
    itemType_ = itemType;
    ItemUpgradePopupProvider::ViewData data;
    // The data is made before the popup is opened, so an item whose data cannot be read leaves a
    // log line and no empty popup on screen.
    try {
        data = CreateViewData(itemType);
    } catch (const std::exception& error) {
        detail::kLog.Error("No popup for rare item {}: {}", static_cast<int>(itemType), error.what());
        co_return;
    }
    RareItemUpgradePopupProvider* view = co_await popups_.ShowPopupOfType<RareItemUpgradePopupProvider>();
    if (view == nullptr) {
        co_return;
    }
    // Set ahead of SetValue so that the flag is already right when the view is filled.
    view->SetStoreAvailable(CanOpenShop());
    view->SetValue(data);
    // Upgrading and buying share one handler, which decides from the item's state and not from the
    // button pressed. Capturing self ties the controller's life to the subscriptions on the view's
    // owner.
    auto click = [this, self, view] { HandleClick(view).Forget(); };
    detail::OnClick(view->ActionButton(), view->Owner(), click);
    detail::OnClick(view->BuyAbsentResourcesButton(), view->Owner(), click);
    detail::OnClick(view->StoreButton(), view->Owner(), [this, self, view] { OpenStore(view).Forget(); });
}

platform::task::Task<> RareItemUpgradePopupController::OpenStore(RareItemUpgradePopupProvider* view) {
    // Held in the coroutine's frame, so the controller outlasts the wait for the shop even if the
    // view and its subscriptions go meanwhile.
    const std::shared_ptr<RareItemUpgradePopupController> self = weak_from_this().lock();
    const std::weak_ptr<platform::engine::GameObject> viewObject = view->Owner().Weak();
    // Closed once the shop is open: a shop that cannot open leaves the popup usable.
    if (!co_await rare_item_upgrade_popup_detail::OpenShopOnChests(windows_,
                                                                   window::WindowSource::MagicAndItems)) {
        rare_item_upgrade_popup_detail::kLog.Error("The store could not be opened for rare item {}",
                                                   static_cast<int>(itemType_));
        co_return;
    }
    const auto object = viewObject.lock();
    // The raw view pointer may dangle after the wait, so it is touched last, once its object is
    // known to exist and not to be destroyed. A view that is already closing is not closed again.
    if (object != nullptr && !object->IsDestroyed() && !view->IsClosing()) {
        view->Close();
    }
}

platform::task::Task<> RareItemUpgradePopupController::HandleClick(RareItemUpgradePopupProvider* view) {
    namespace detail = rare_item_upgrade_popup_detail;
    // Clicks that arrive while an earlier one is still waiting for the shop or the buy popup are
    // dropped, not queued. Every return below this guard clears the flag first; a new one must do
    // the same, or the buttons stay dead.
    if (isClickHandle_) {
        co_return;
    }
    isClickHandle_ = true;
    const std::shared_ptr<RareItemUpgradePopupController> self = weak_from_this().lock();
    const tobrins::common::RareItemType itemType = itemType_;
    // The view may go while the buy popup is up.
    const std::weak_ptr<platform::engine::GameObject> viewObject = view->Owner().Weak();
    auto closeView = [&viewObject, view] {
        const auto object = viewObject.lock();
        if (object != nullptr && !object->IsDestroyed() && !view->IsClosing()) {
            view->Close();
        }
    };
    // Read before the upgrade is tried, since the animated popup needs the old portrait and the
    // providers give the new one afterwards.
    const balance::PortraitViewData before = rareItems_.GetViewModel(itemType);
    const bool isNotFound = before.State == userdata::LockingState::NotFound;
    // The popups are closed only once the shop is open: a shop that cannot open leaves this popup
    // usable.
    if (isNotFound && uiUnlock_.IsButtonUnlocked(config::UIButtons::Shop) && CanOpenShop()) {
        if (co_await detail::OpenShopOnChests(windows_, window::WindowSource::ShaftUpgrade)) {
            popups_.CloseAll().Forget();
        } else {
            detail::kLog.Error("The shop could not be opened for rare item {}", static_cast<int>(itemType));
        }
        isClickHandle_ = false;
        co_return;
    }
    // An item not found with no shop to offer, or one at its top level, has nothing to raise or
    // buy, so the click ends here and the popup stays.
    if (isNotFound || before.IsMaxLevel) {
        isClickHandle_ = false;
        co_return;
    }
    if (upgrades_.TryUpgradeRareItem(itemType)) {
        if (auto animated = popups_.CreateController<UpgradeAnimatedPopupController>()) {
            // The lambda captures nothing on purpose: its arguments are copied or moved into the
            // coroutine's frame, while captures would die with the temporary lambda at the first
            // suspension. Holding the controller there keeps it alive until ShowRareItem
            // completes, as nobody else owns it.
            [](std::shared_ptr<UpgradeAnimatedPopupController> held, tobrins::common::RareItemType type,
               balance::PortraitViewData prev) -> platform::task::Task<> {
                co_await held->ShowRareItem(type, std::move(prev));
            }(std::move(animated), itemType, before)
                                                      .Forget();
        }
        // Closes even when no animated controller could be made, because the upgrade has gone
        // through and this view shows the old level.
        closeView();
        isClickHandle_ = false;
        co_return;
    }
    // Reached when the upgrade was refused. It stays false when there is no buy controller or
    // buying throws, and the popup then remains open as it was.
    bool bought = false;
    if (auto buy = popups_.CreateController<buyabsent::IBuyAbsentResourcesPopupController>()) {
        try {
            bought = co_await buy->ShowForRareItem(itemType);
        } catch (const std::exception& error) {
            detail::kLog.Error("Buying the missing crystals failed: {}", error.what());
        }
    }
    if (bought) {
        // After a purchase the popup is opened anew with fresh data, on this same controller, and
        // the old view is closed. The upgrade itself still needs another click.
        ShowForRareItem(itemType).Forget();
        closeView();
    }
    isClickHandle_ = false;
}

}  // namespace tobrins::ui::popup::cardupgrade
