/*
 * Runs one showing of the doubled-income popup, from opening the view to reporting how the offer
 * ended. Show opens the view and subscribes to the ad state, the one-second ticker, the buttons
 * and the close; the subscriptions are tied to the view's game object. Changes are drawn by
 * UpdateView, which reads the services afresh and also starts the ad impression. ShowAd and
 * AddDoubleIncomeFree add the boost and move the show state to Watched, and OnPopupClosed reads
 * that state to decide whether an ad was skipped.
 */
#include "ui/popup/ads/AdsDoubledIncomePopupController.h"

#include <utility>

#include "ads/AdSkipSignal.h"
#include "ads/IAdsDoubleIncomeService.h"
#include "ads/IImpressions.h"
#include "ads/INoAdsService.h"
#include "ads/IRewardedAdService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "ui/popup/PopupController.h"

namespace tobrins::ui::popup::ads {

AdsDoubledIncomePopupController::AdsDoubledIncomePopupController(Services services)
    : services_(std::move(services)) {
    adsData_.AdSource = tobrins::ads::AdSource::DoubleProfit;
}

bool AdsDoubledIncomePopupController::HasReference(const void* obj, std::string_view errorMessage) {
    if (obj != nullptr) {
        return true;
    }
    platform::log::Logger::Error("{}", errorMessage);
    return false;
}

platform::task::Task<> AdsDoubledIncomePopupController::Show() {
    // Keeps the controller alive across the await, and through the copies in the subscriptions for
    // as long as those last. The controller must therefore be owned by a shared_ptr before Show is
    // called.
    const std::shared_ptr<AdsDoubledIncomePopupController> self = shared_from_this();
    // Both flags are read before the await, so they record the state before this popup could
    // change it. The first decides whether a boost counts as enabled here, the second whether
    // closing can count as a skip.
    boostStateOnOpen_ = services_.DoubleIncome.IsActiveNow();
    freeBoostOnOpen_ = services_.DoubleIncome.IsFree();
    AdsDoubledIncomePopupProvider* view =
        co_await services_.Popups.ShowPopupOfType<AdsDoubledIncomePopupProvider>();
    if (view == nullptr) {
        co_return;
    }
    popup_.Reset(view);
    platform::engine::GameObject& owner = view->Owner();
    // The loaded flag answers at once; the first redraw below already shows it.
    services_.RewardedAds.IsRewardedAdLoadedStream()
        .Subscribe([self](bool loaded) {
            self->adLoaded_ = loaded;
            // Until the wiring is done the value is only stored, because the explicit redraw below
            // will pick it up.
            if (self->isViewWired_) {
                self->UpdateView();
            }
        })
        .AddTo(owner);
    UpdateView();
    watchad::VipBannerBlock::CheckVipBannerState(view->VIPSubscriptionPromotionBaner(), view->BannerHolder(),
                                                 false, services_.Vip);
    isViewWired_ = true;
    // The redraw each second keeps the remaining time and the bar moving while the popup is open.
    services_.SecondPassed.Subscribe([self](const platform::reactive::Unit&) { self->UpdateView(); })
        .AddTo(owner);
    services_.NoAds.AreAdsDisabledStream().Subscribe([self](bool) { self->UpdateView(); }).AddTo(owner);
    if (platform::ui::Button* watch = view->AdButton()) {
        watch->OnClick()
            .Subscribe([self](const platform::reactive::Unit&) { self->ShowAd().Forget(); })
            .AddTo(owner);
    }
    if (platform::ui::Button* free = view->FreeButton()) {
        free->OnClick()
            .Subscribe([self](const platform::reactive::Unit&) { self->AddDoubleIncomeFree(); })
            .AddTo(owner);
    }
    view->CloseStream()
        .Subscribe([self](const platform::reactive::Unit&) { self->OnPopupClosed(); })
        .AddTo(owner);
}

void AdsDoubledIncomePopupController::UpdateView() {
    AdsDoubledIncomePopupProvider* view = popup_.Get();
    // A closing popup has ended its impression: a tick meanwhile must not start another.
    if (view == nullptr || view->IsClosing()) {
        return;
    }
    const tobrins::ads::IAdsDoubleIncomeService& income = services_.DoubleIncome;
    AdsDoubledIncomePopupProvider::ViewState state;
    state.IsFree = income.IsFree();
    state.CanWatch = income.CanWatchAd();
    state.FillRatio = income.FillRatio();
    state.FillRatioTemporaryNoAds = income.FillRationTemporaryNoAds();
    state.RemainingTime = income.RemainingTime();
    state.NextWatchHoursPerAd = income.NextWatchHoursPerAd();
    state.IsNoAdsActive = services_.NoAds.AreAdsDisabled();
    state.IsTemporaryNoAdsActive = services_.NoAds.AreAdsDisabledTemporary();
    state.AdLoaded = adLoaded_;
    view->UpdateView(state);
    // The same condition by which the view offers an ad. It leaves out the loaded flag, so an
    // offer whose ad is still loading starts an impression too; the flag is reported separately
    // below.
    if (!state.IsFree && state.CanWatch && !state.IsNoAdsActive) {
        services_.Impressions.TryStart(adsData_);
        // This runs on every tick, so only NotOffered may advance. Otherwise the next redraw after
        // a watched ad would set the state back to Offered.
        if (adsShowState_ == AdsShowState::NotOffered) {
            adsShowState_ = AdsShowState::Offered;
        }
    }
    services_.Impressions.TrySetIsAdLoaded(adLoaded_);
}

platform::task::Task<> AdsDoubledIncomePopupController::ShowAd() {
    const std::shared_ptr<AdsDoubledIncomePopupController> self = shared_from_this();
    AdsDoubledIncomePopupProvider* view = popup_.Get();
    if (!HasReference(view, "Try show add with AdsDoubledIncomePopupProvider = null!")) {
        co_return;
    }
    if (HasReference(view->AdButton(), "Try set interactable false for _popup.AdButton = null!")) {
        // The button stays disabled until the ad call returns, so a second tap cannot start
        // another ad meanwhile.
        view->AdButton()->SetInteractable(false);
    }
    const bool watched = co_await services_.RewardedAds.ShowRewardedVideo(adsData_);
    // The view may have been destroyed during the ad, so the pointer from before the await must
    // not be used again.
    view = popup_.Get();
    // A watched ad pays even when the popup went meanwhile: only the redraw needs the view.
    if (watched) {
        services_.DoubleIncome.OnAdWatched();
        services_.Impressions.SendAdsRewardEvent(adsData_);
        // If a boost was already running at opening, this ad only extended it, so the popup does
        // not claim to have switched it on.
        if (view != nullptr && !boostStateOnOpen_) {
            view->AdsBoostEnabledFromThisPopup = true;
        }
        adsShowState_ = AdsShowState::Watched;
    }
    if (!HasReference(view, "Try use with AdsDoubledIncomePopupProvider = null!")) {
        co_return;
    }
    if (HasReference(view->AdButton(), "Try set interactable true for _popup.AdButton = null!")) {
        view->AdButton()->SetInteractable(true);
    }
    UpdateView();
}

void AdsDoubledIncomePopupController::AddDoubleIncomeFree() {
    // Uses up the free offer, then credits the boost through the same call as a watched ad. No
    // impression reward is sent, since no ad was shown.
    services_.DoubleIncome.SetIsFree(false);
    services_.DoubleIncome.OnAdWatched();
    if (AdsDoubledIncomePopupProvider* view = popup_.Get(); view != nullptr && !boostStateOnOpen_) {
        view->AdsBoostEnabledFromThisPopup = true;
    }
    adsShowState_ = AdsShowState::Watched;
    UpdateView();
}

void AdsDoubledIncomePopupController::OnPopupClosed() {
    services_.Impressions.TryFinish(adsData_);
    // Only an offer still open counts as skipped. Watching moves the state to Watched, and a popup
    // that never offered an ad stays at NotOffered; neither sends the signal. A popup opened with
    // the free boost does not send it either, even if an ad was offered afterwards.
    if (!freeBoostOnOpen_ && adsShowState_ == AdsShowState::Offered) {
        services_.AdSkip.OnNext();
    }
}

}  // namespace tobrins::ui::popup::ads
