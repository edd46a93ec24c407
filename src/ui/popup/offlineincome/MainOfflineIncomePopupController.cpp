/*
 * Runs the main game's offline-income popup: opening it, claiming the coins plain or doubled, and
 * tracking the ad offer's impression. Show waits for the popup, then connects its buttons and the
 * ad, pause and focus signals, most of which lead to UpdateViewState. The claim button and the ad
 * button both end in ClaimReward, which lets one claim through. OnPopupClosed ends the impression
 * and detaches from the application events. The controller must be owned by a shared_ptr, since
 * Show and ShowAd call shared_from_this.
 */
#include "ui/popup/offlineincome/MainOfflineIncomePopupController.h"

#include <string>
#include <utility>

#include "ads/AdRewardCounter.h"
#include "ads/IImpressions.h"
#include "ads/INoAdsService.h"
#include "ads/IRewardedAdService.h"
#include "common/BigIntExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "promotions/IActivePromotions.h"
#include "promotions/IPromotionsViewService.h"
#include "ui/popup/offlineincome/OfflineIncomePopupOpening.h"

namespace tobrins::ui::popup::offlineincome {

MainOfflineIncomePopupController::MainOfflineIncomePopupController(Services services)
    : services_(std::move(services)) {
    // These two stay fixed; Show adds the amount once the reward is known.
    adsData_.Reward = "coins";
    adsData_.AdSource = tobrins::ads::AdSource::ComeBack;
}

MainOfflineIncomePopupController::~MainOfflineIncomePopupController() {
    RemoveApplicationHandlers();
}

platform::task::Task<> MainOfflineIncomePopupController::Show(
    const BigInteger& earned, std::int64_t passedSeconds, platform::task::CancellationToken cancellation) {
    // Holds the controller through the wait for the popup. The reward is copied for the same wait,
    // because earned refers to a value of the caller.
    const std::shared_ptr<MainOfflineIncomePopupController> self = shared_from_this();
    const BigInteger reward = earned;
    isOpen_ = true;
    AbstractOfflineIncomePopupProvider* shown =
        co_await OfflineIncomePopupOpening::Open(services_.Popups, services_.Windows, cancellation);
    // The cast gives null both for a popup that did not open and for one of another type; shown
    // tells the two apart, and only the second has to be closed.
    auto* view = dynamic_cast<MainOfflineIncomePopupProvider*>(shown);
    if (view == nullptr) {
        if (shown != nullptr) {
            platform::log::Logger::Error(
                "Ads> the offline-income popup of the main game is not its view; closed");
            shown->Close();
        }
        isOpen_ = false;
        co_return;
    }
    // Must precede the subscriptions below, as UpdateViewState returns early while popup_ is
    // empty.
    popup_.Reset(view);
    platform::engine::GameObject& owner = view->Owner();
    watchad::VipBannerBlock::CheckVipBannerState(view->VIPSubscriptionPromotionBaner(), view->BannerHolder(),
                                                 true, services_.Vip);
    passedTime_ = passedSeconds;
    view->UpdateView(reward, passedSeconds);
    // The streams below answer at once: the impression they start carries the amount.
    adsData_.Amount = tobrins::common::BigIntExtensions::ToReadable(reward);
    view->CloseStream()
        .Subscribe([self](const platform::reactive::Unit&) { self->OnPopupClosed(); })
        .AddTo(owner);
    // Holds the controller weakly: a strong hold inside the application events would keep it alive
    // until they let go, and its destructor could not remove the handlers. The bool is ignored, so
    // going away and coming back both redraw.
    const auto redraw = [weak = weak_from_this()](bool) {
        if (const auto alive = weak.lock()) {
            alive->UpdateViewState();
        }
    };
    if (services_.ApplicationPause != nullptr) {
        pauseToken_ = services_.ApplicationPause->Add(redraw);
    }
    if (services_.ApplicationFocus != nullptr) {
        focusToken_ = services_.ApplicationFocus->Add(redraw);
    }
    view->ClaimRewardClicked()
        .Subscribe([self](const platform::reactive::Unit&) {
            self->ClaimReward(false);
            if (MainOfflineIncomePopupProvider* open = self->popup_.Get();
                open != nullptr && !open->IsClosing()) {
                open->Close();
            }
        })
        .AddTo(owner);
    // The streamed value is not used; UpdateViewState asks the service for the current state
    // itself.
    services_.NoAds.AreAdsDisabledStream().Subscribe([self](bool) { self->UpdateViewState(); }).AddTo(owner);
    services_.RewardedAds.IsRewardedAdLoadedStream()
        .Subscribe([self](bool loaded) {
            // Stored first, because UpdateViewState reads adLoaded_ for both the view and the
            // impression.
            self->adLoaded_ = loaded;
            self->UpdateViewState();
        })
        .AddTo(owner);
    if (platform::ui::Button* showAd = view->ShowAdButton()) {
        showAd->OnClick()
            .Subscribe([self](const platform::reactive::Unit&) { self->ShowAd().Forget(); })
            .AddTo(owner);
    }
    UpdateViewState();
}

void MainOfflineIncomePopupController::UpdateViewState() {
    MainOfflineIncomePopupProvider* view = popup_.Get();
    // A closing popup has ended its impression: a redraw meanwhile must not start another.
    if (view == nullptr || view->IsClosing()) {
        return;
    }
    view->UpdateViewState(services_.NoAds.AreAdsDisabled(), adLoaded_);
    services_.Impressions.TryStart(adsData_);
    services_.Impressions.TrySetIsAdLoaded(adLoaded_);
}

// Nobody waits for this task, so self keeps the controller alive until the ad is over.
platform::task::Task<> MainOfflineIncomePopupController::ShowAd() {
    const std::shared_ptr<MainOfflineIncomePopupController> self = shared_from_this();
    if (MainOfflineIncomePopupProvider* view = popup_.Get()) {
        if (platform::ui::Button* showAd = view->ShowAdButton()) {
            // Keeps a second click from asking for another ad while this one is pending.
            showAd->SetInteractable(false);
        }
    }
    const bool watched = co_await services_.RewardedAds.ShowRewardedVideo(adsData_);
    // An ad that was not watched still claims, undoubled.
    ClaimReward(watched);
    // The popup is looked up again because it may have closed or gone away during the ad.
    if (MainOfflineIncomePopupProvider* view = popup_.Get(); view != nullptr && !view->IsClosing()) {
        view->Close();
    }
}

// The first call wins, whichever button it came from. With ads enabled, ClaimReward(false) sends
// false and no reward event, while ClaimReward(true) sends true and the event. With ads disabled,
// even ClaimReward(false) is doubled, and it is also counted as a reward without an ad.
void MainOfflineIncomePopupController::ClaimReward(bool isAdShowed) {
    if (isClaimed_) {
        return;
    }
    isClaimed_ = true;
    const bool isNoAds = services_.NoAds.AreAdsDisabled();
    if (isNoAds) {
        services_.AdRewards.CountRewardWithoutAd();
    }
    const bool isDoubled = isAdShowed || isNoAds;
    claimRewardStream_.OnNext(isDoubled);
    if (isDoubled) {
        services_.Impressions.SendAdsRewardEvent(adsData_);
    }
}

// Runs on the popup's close signal, whether or not a claim was made. The handlers go first, so a
// pause or focus change no longer reaches this controller while a promotion is being shown.
void MainOfflineIncomePopupController::OnPopupClosed() {
    services_.Impressions.TryFinish(adsData_);
    RemoveApplicationHandlers();
    std::string promotionId;
    // Offers the temporary no-ads promotion only after a long enough absence, and the limit itself
    // counts: with a limit of 3600, 3600 qualifies and 3599 does not. Promotions and
    // PromotionsView may be null, so each is checked before its use, and promotionId is filled by
    // the lookup in between.
    if (passedTime_ >= services_.OfflineTimeToForceTemporaryNoAds && !services_.NoAds.AreAdsDisabled() &&
        services_.Vip.Promotions != nullptr &&
        services_.Vip.Promotions->TryGetActiveTemporaryNoAdsForBannersView(promotionId) &&
        services_.Vip.PromotionsView != nullptr) {
        services_.Vip.PromotionsView->ShowPromotionPopup(promotionId, CloseCallerName,
                                                         "MainOfflineIncomePopupController.cpp");
    }
    // Cleared last, so IsOpen() stays true until the promotion has been requested.
    isOpen_ = false;
}

// Can run twice, from OnPopupClosed and again from the destructor: the tokens are reset to
// kNoToken, so the second run removes nothing. It also covers a controller whose popup never
// opened.
void MainOfflineIncomePopupController::RemoveApplicationHandlers() {
    if (services_.ApplicationPause != nullptr && pauseToken_ != platform::reactive::Event<bool>::kNoToken) {
        services_.ApplicationPause->Remove(pauseToken_);
    }
    if (services_.ApplicationFocus != nullptr && focusToken_ != platform::reactive::Event<bool>::kNoToken) {
        services_.ApplicationFocus->Remove(focusToken_);
    }
    pauseToken_ = platform::reactive::Event<bool>::kNoToken;
    focusToken_ = platform::reactive::Event<bool>::kNoToken;
}

}  // namespace tobrins::ui::popup::offlineincome
