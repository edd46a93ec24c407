/*
 * Connects one reward popup to the rewards manager, the UI service and the purchase processor.
 * Show reads the view data, opens and draws the popup, then subscribes to its clicks and to the
 * outside streams. Clicks only call into the services; the redraw follows when the manager or the
 * processor reports a change, through OnPopupUpdate. The second tick takes a shorter path and
 * touches only the timer.
 */
#include "ui/popup/cones/ConesRewardPopupController.h"

#include <utility>

#include "meta/cones/ConesRewardsManager.h"
#include "meta/cones/ConesUiService.h"
#include "platform/engine/GameObject.h"
#include "shop/ConesPremiumPurchaseProcessor.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"
#include "ui/popup/cones/ConesRewardPopup.h"

namespace tobrins::ui::popup::cones {

ConesRewardPopupController::ConesRewardPopupController(
    PopupController& popups, meta::cones::ConesUiService& ui, meta::cones::ConesRewardsManager& manager,
    platform::reactive::Observable<platform::reactive::Unit> secondPassed,
    tobrins::shop::ConesPremiumPurchaseProcessor& premiumPurchases)
    : popups_(popups),
      ui_(ui),
      manager_(manager),
      secondPassed_(std::move(secondPassed)),
      premiumPurchases_(premiumPurchases) {}

platform::task::Task<> ConesRewardPopupController::Show() {
    meta::cones::ConesViewData data;
    if (!ui_.TryGetViewData(data)) {
        co_return;
    }
    ConesRewardPopup* popup = co_await popups_.ShowPopupOfType<ConesRewardPopup>();
    if (popup == nullptr) {
        co_return;
    }
    // Set before the subscriptions, because the update and tick handlers reach the popup through
    // this reference.
    popup_.Reset(popup);
    popup->Show(data);
    // Every subscription ends with the view, and holds the controller until then.
    const std::shared_ptr<ConesRewardPopupController> self = shared_from_this();
    platform::engine::GameObject& view = popup->Owner();
    // The handler asks the manager for the reward and draws nothing itself; the row changes when
    // RewardsIssuedStream fires.
    popup->RewardClick()
        .Subscribe([self](std::int32_t number) { self->manager_.GiveRewards(number); })
        .AddTo(view);
    popup->ChestClick()
        .Subscribe([self](const std::string& chestId) { self->ShowMainChestInfo(chestId); })
        .AddTo(view);
    popup->BannerClick().Subscribe([self](const std::string&) { self->ui_.ShowPremiumPopup(); }).AddTo(view);
    popup->InfoPopupClick().Subscribe([self](const auto&) { self->ui_.ShowHelpPopup(); }).AddTo(view);
    popup->CloseStream().Subscribe([self](const auto&) { self->OnPopupClose(); }).AddTo(view);
    manager_.RewardsIssuedStream().Subscribe([self](const auto&) { self->OnPopupUpdate(); }).AddTo(view);
    manager_.BeforeLineClosed().Subscribe([self](const auto&) { self->OnPopupUpdate(); }).AddTo(view);
    secondPassed_
        .Subscribe([self](const auto&) {
            // The popup is looked up on each tick, so a tick that finds the view gone does
            // nothing.
            if (ConesRewardPopup* shown = self->popup_.Get();
                shown != nullptr && !shown->Owner().IsDestroyed()) {
                shown->UpdateTimer();
            }
        })
        .AddTo(view);
    premiumPurchases_.PurchasedStream().Subscribe([self](const auto&) { self->OnPopupUpdate(); }).AddTo(view);
}

// Runs after issued rewards, before the line closes and after a premium purchase. It goes through
// the popup's Show, so the list also scrolls again to the reward to act on.
void ConesRewardPopupController::OnPopupUpdate() {
    ConesRewardPopup* popup = popup_.Get();
    if (popup == nullptr || popup->Owner().IsDestroyed()) {
        return;
    }
    meta::cones::ConesViewData data;
    // When no view data is available, the popup keeps what it drew last.
    if (ui_.TryGetViewData(data)) {
        popup->Show(data);
    }
}

void ConesRewardPopupController::OnPopupClose() {
    manager_.CheckLineState();
}

void ConesRewardPopupController::ShowMainChestInfo(const std::string& chestId) {
    if (auto controller = popups_.CreateController<chestinfo::MainChestInfoPopupController>()) {
        // The chest popup is started without waiting, so the click handler returns while it opens.
        controller->ShowForEventRewards(chestId).Forget();
    }
}

}  // namespace tobrins::ui::popup::cones
