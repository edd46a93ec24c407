/*
 * Opens a gift's popup, fills it and connects it to the streams that drive it. Show looks up the
 * config, waits for the layout that the parameters select, hands it the rewards and the close
 * confirmation, and then subscribes to card info clicks, the gift's end and the second ticker.
 * Those subscriptions belong to the view and capture no controller, so the controller is needed
 * only until Show completes.
 */
#include "ui/popup/gifts/GiftPopupController.h"

#include <memory>
#include <string>

#include "common/SecondTickerService.h"
#include "config/ContentConfig.h"
#include "config/GiftConfig.h"
#include "config/ParametersConfig.h"
#include "meta/gift/GiftControllerEvents.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Unit.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/cardupgrade/CardUpgradePopupController.h"
#include "ui/popup/gifts/GiftPopupCloseConfirmation.h"
#include "ui/popup/gifts/GiftPopupProviderBase.h"
#include "ui/popup/gifts/GiftPopupProviderV1.h"
#include "ui/popup/gifts/GiftPopupProviderV2.h"
#include "ui/popup/gifts/GiftViewService.h"

namespace tobrins::ui::popup::gifts {

namespace {

// The card's upgrade popup for the gift's first specific card, if it has one.
void GiftPopupShowCardInfo(PopupController& popups, const config::GiftConfig& config) {
    for (const config::ContentConfig& content : config.Content) {
        if (content.RewardType != config::UniversalRewardType::SpecificCard) {
            continue;
        }
        if (auto upgrade = popups.CreateController<cardupgrade::CardUpgradePopupController>()) {
            upgrade->ShowForCard(content.RewardQueryId.value_or(""));
        }
        // Ends the search even if no upgrade popup could be created, so a later card is not shown
        // in place of the first.
        return;
    }
}

}  // namespace

// Held as pointers because the class can also be default-constructed and assigned. None is owned,
// and the services must outlive the popups opened with them.
GiftPopupController::GiftPopupController(PopupController& popups, GiftViewService& views,
                                         const config::GiftConfigs& gifts,
                                         const config::ParametersConfig& parameters,
                                         tobrins::common::SecondTickerService& ticker,
                                         const meta::gift::GiftControllerEvents& events)
    : popups_(&popups),
      views_(&views),
      gifts_(&gifts),
      parameters_(&parameters),
      ticker_(&ticker),
      events_(&events) {}

// The members are read again after the wait for the popup, so the controller must stay alive until
// this task completes.
platform::task::Task<> GiftPopupController::Show(const std::string& shownGiftId, OpeningSourceType source) {
    // Copied before the first wait: the caller's text need not outlive the call.
    const std::string giftId = shownGiftId;
    const config::GiftConfigs& gifts = *gifts_;
    const auto found = gifts.find(giftId);
    if (found == gifts.end()) {
        std::string ids;
        for (const auto& [id, config] : gifts) {
            // The comma goes before each id but the first: ids a and b give "a", then "a,b".
            ids += ids.empty() ? id : "," + id;
        }
        platform::log::Logger::Error("Cannot get gift config with id {0}. Available ids: {1}", giftId, ids);
        co_return;
    }
    // The popup's subscriptions outlive this controller: they hold copies and the scene's services.
    const config::GiftConfig config = found->second;
    // A local reference lets the click handler below capture the service itself instead of this.
    PopupController& popups = *popups_;
    GiftPopupProviderBase* view = nullptr;
    // Only the value 1 selects the first layout; any other, such as 0 or 3, gets the second.
    if (parameters_->VipGiftPopupVersion == 1) {
        view = co_await popups.ShowPopupOfType<GiftPopupProviderV1>();
    } else {
        view = co_await popups.ShowPopupOfType<GiftPopupProviderV2>();
    }
    // Nothing has been subscribed yet, so a popup that did not open needs no cleanup.
    if (view == nullptr) {
        co_return;
    }
    view->Show(views_->GetRewardsView(config, source));
    view->SetCloseConfirmation(std::make_shared<GiftPopupCloseConfirmation>(popups, *parameters_, giftId));
    view->CardInfoClickStream()
        .Subscribe(
            [&popups, config](const platform::reactive::Unit&) { GiftPopupShowCardInfo(popups, config); })
        .AddTo(*view);
    // The stream carries the id of the gift that ended, so the filter keeps another gift's end
    // from closing this popup. The id is captured by value because the handler outlives this call.
    events_->TimerEnded()
        .Where([giftId](const std::string& ended) { return ended == giftId; })
        .Subscribe([view](const std::string&) { view->Close(); })
        .AddTo(*view);
    // The raw view pointer is usable in these handlers because AddTo ends each subscription
    // together with the view.
    ticker_->SecondPassedStream()
        .Subscribe([view](const platform::reactive::Unit&) { view->UpdateTick(); })
        .AddTo(*view);
}

}  // namespace tobrins::ui::popup::gifts
