/*
 * Opens the popup of one legendary item and carries out the upgrade when its button is clicked.
 * The view data is put together before the popup is requested, so a failure there leaves nothing
 * half open. The click handler keeps the controller alive and works on the item type remembered by
 * the last show call. A successful upgrade starts the animation popup and closes this one, while a
 * refused one leaves it open.
 */
#include "ui/popup/cardupgrade/LegendaryItemUpgradePopupController.h"

#include <exception>
#include <string>
#include <utility>

#include "balance/LegendaryItemUpgradeService.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "common/LocaleArgument.h"
#include "config/LegendaryItemConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/cardupgrade/ItemUpgradeViewData.h"
#include "ui/popup/cardupgrade/LegendaryItemUpgradePopupProvider.h"
#include "ui/popup/cardupgrade/UpgradeAnimatedPopupController.h"
#include "userdata/LegendaryItemResource.h"

namespace tobrins::ui::popup::cardupgrade {

namespace legendary_item_upgrade_popup_detail {

const platform::log::FeatureLog kLog{"LegendaryItemPopup"};
constexpr const char* kScrollSprite = "item_rare_worker_limit_scroll";

}  // namespace legendary_item_upgrade_popup_detail

// Keeps plain references, so the popups and both services must outlive the controller, including
// the time a view's button still holds it.
LegendaryItemUpgradePopupController::LegendaryItemUpgradePopupController(
    PopupController& popups, const balance::LegendaryItemsInfoProvider& legendaryItems,
    balance::LegendaryItemUpgradeService& upgrades)
    : popups_(popups), legendaryItems_(legendaryItems), upgrades_(upgrades) {}

LegendaryItemUpgradePopupController::~LegendaryItemUpgradePopupController() = default;

// Lets exceptions from the item lookups pass; ShowForLegendaryItem catches and logs them.
ItemUpgradePopupProvider::ViewData LegendaryItemUpgradePopupController::CreateViewData(
    tobrins::common::LegendaryItemType itemType) const {
    const balance::PortraitViewData model = legendaryItems_.GetViewModel(itemType);
    const balance::LegendaryItemsInfoProvider::LegendaryItemInfo info = legendaryItems_.GetItemData(itemType);
    const balance::LegendaryItemUpgradeInfo upgrade = legendaryItems_.GetUpgrade(info);
    std::string previous;
    std::string current;
    std::string next;
    // Fills all three strings, but the popup shows only current and next, so previous goes unused.
    legendaryItems_.GetItemBonusInfo(*info.Item, *info.Config, previous, current, next);
    ItemUpgradePopupProvider::ViewData data =
        ItemUpgradeViewData(model, *info.Config, tobrins::common::RarityType::Legendary, std::move(current),
                            std::move(next), upgrade.RewardMagicPoints);
    // Initialised by position, so the values must follow the member order of the resource: the
    // amount of pages owned comes before the price.
    data.Requirement.Resource1 = {true,
                                  "resource_tome",
                                  upgrade.MysteryPagesCurrent,
                                  upgrade.MysteryPagesPrice,
                                  config::UniversalRewardType::MysteryPage,
                                  false};
    data.Requirement.Resource2.IsVisible = false;
    data.IsUpgradable = upgrade.IsUpgradeAvailable();
    // Missing pages cannot be bought from this popup. A found item below maximum level that cannot
    // be upgraded therefore shows the greyed button, never an offer.
    data.CanBuyAbsentResource = false;
    data.NotFoundViewModel = {model.State, model.UnlockLevel,
                              legendary_item_upgrade_popup_detail::kScrollSprite};
    return data;
}

platform::task::Task<> LegendaryItemUpgradePopupController::ShowForLegendaryItem(
    tobrins::common::LegendaryItemType itemType) {
    namespace detail = legendary_item_upgrade_popup_detail;
    // The callers drop the controller once this returns; the view's button keeps it.
    const std::shared_ptr<LegendaryItemUpgradePopupController> self = weak_from_this().lock();
    // Done before anything can fail, so the item is marked even if no popup appears afterwards.
    legendaryItems_.SetInfoShowed(itemType);
    // HandleClick reads this field rather than a captured value, so showing a second item through
    // the same controller would also redirect the button of the first popup.
    itemType_ = itemType;
    ItemUpgradePopupProvider::ViewData data;
    try {
        data = CreateViewData(itemType);
    } catch (const std::exception& error) {
        detail::kLog.Error("No popup for legendary item {}: {}", static_cast<int>(itemType), error.what());
        co_return;
    }
    LegendaryItemUpgradePopupProvider* view =
        co_await popups_.ShowPopupOfType<LegendaryItemUpgradePopupProvider>();
    if (view == nullptr) {
        co_return;
    }
    view->SetValue(data);
    common::ActionButtonProvider* action = view->ActionButton();
    if (action != nullptr && action->Button() != nullptr) {
        // Tying the subscription to the view's object ends it together with the view, which keeps
        // the raw view pointer in the handler from outliving what it points to and then releases
        // self.
        action->Button()
            ->OnClick()
            .Subscribe([this, self, view](const platform::reactive::Unit&) { HandleClick(view); })
            .AddTo(view->Owner());
    }
}

void LegendaryItemUpgradePopupController::HandleClick(LegendaryItemUpgradePopupProvider* view) {
    // A closing popup takes no further upgrade.
    if (view->IsClosing()) {
        return;
    }
    // Taken before the upgrade changes the item, because the animation needs the old state: for an
    // item going from level 4 to 5, this still says 4.
    const balance::PortraitViewData before = legendaryItems_.GetViewModel(itemType_);
    if (!upgrades_.TryUpgradeLegendaryItem(itemType_)) {
        return;
    }
    if (auto animated = popups_.CreateController<UpgradeAnimatedPopupController>()) {
        // The lambda captures nothing on purpose: the temporary lambda is gone after this
        // statement, whereas parameters are stored in the coroutine and stay valid across its
        // suspension. The held controller thus lives until the animation call completes.
        [](std::shared_ptr<UpgradeAnimatedPopupController> held, tobrins::common::LegendaryItemType type,
           balance::PortraitViewData prev) -> platform::task::Task<> {
            co_await held->ShowLegendaryItem(type, std::move(prev));
        }(std::move(animated), itemType_, before)
                                                  .Forget();
    }
    // Runs without waiting for the animation to finish, and also when no animation controller
    // could be created, since the data on show is outdated by now.
    view->Close();
}

}  // namespace tobrins::ui::popup::cardupgrade
