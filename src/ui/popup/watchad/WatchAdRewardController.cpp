/*
 * Runs one showing of the rewarded-ad popup, from opening it to reporting whether the reward was
 * earned. Show opens the view and subscribes to the no-ads state, the ad's loading, the buttons
 * and the close. These handlers change two flags, isAdShowed_ and adLoaded_, and UpdateView
 * redraws the buttons from them. Claiming, a failed ad and other ways of closing meet in
 * OnPopupClosed, which publishes the result and ends the impression.
 */
#include "ui/popup/watchad/WatchAdRewardController.h"

#include <exception>
#include <utility>

#include "ads/AdRewardCounter.h"
#include "ads/AdSkipSignal.h"
#include "ads/IImpressions.h"
#include "ads/INoAdsService.h"
#include "ads/IRewardedAdService.h"
#include "field/Entity.h"
#include "field/EntityAnalyticsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "ui/popup/PopupController.h"
#include "ui/root/UIBlackoutService.h"

namespace tobrins::ui::popup::watchad {

WatchAdRewardController::WatchAdRewardController(Services services) : services_(std::move(services)) {
    adsData_.AdSource = tobrins::ads::AdSource::MysteryBarrel;
}

WatchAdRewardController::~WatchAdRewardController() = default;

bool WatchAdRewardController::IsWithNoAdsState() const {
    // Without an IsMainGame function the main game is assumed to run.
    return services_->NoAds.AreAdsDisabled() && (!services_->IsMainGame || services_->IsMainGame());
}

platform::task::Task<> WatchAdRewardController::Show(std::shared_ptr<field::Entity> content,
                                                     config::UniversalRewardType rewardType) {
    // The default constructor leaves the services empty, and such a controller shows nothing.
    if (!services_.has_value()) {
        co_return;
    }
    // Keeps the controller alive across the wait below, and the handlers copy it so that it lives
    // as long as their subscriptions.
    const std::shared_ptr<WatchAdRewardController> self = shared_from_this();
    WatchAdRewardProvider* view = co_await services_->Popups.ShowPopupOfType<WatchAdRewardProvider>();
    if (view == nullptr) {
        // No answer: the barrel stays on the field for another tap.
        co_return;
    }
    // Set before the streams are subscribed, because their first values already reach UpdateView,
    // which does nothing without a view.
    popup_.Reset(view);
    platform::engine::GameObject& owner = view->Owner();
    VipBannerBlock::CheckVipBannerState(view->VIPSubscriptionPromotionBaner(), view->BannerHolder(), true,
                                        services_->Vip);
    // The streams below answer at once: the impression they start names the reward.
    adsData_.Reward = field::EntityAnalyticsExtensions::ToAnalyticsName(content.get());
    adsData_.Amount = field::EntityAnalyticsExtensions::ToAnalyticsAmount(content.get());
    // No-ads only ever grants: its end while the popup is open keeps a reward already earned.
    services_->NoAds.AreAdsDisabledStream()
        .Subscribe([self](bool disabled) {
            if (disabled) {
                self->isAdShowed_ = true;
            }
            self->UpdateView();
        })
        .AddTo(owner);
    services_->RewardedAds.IsRewardedAdLoadedStream()
        .Subscribe([self](bool loaded) {
            self->adLoaded_ = loaded;
            self->UpdateView();
        })
        .AddTo(owner);
    view->RefreshButtonStates(isAdShowed_ || services_->NoAds.AreAdsDisabled(), adLoaded_,
                              IsWithNoAdsState());
    if (services_->Sprites != nullptr) {
        view->Initialize(content.get(), *services_->Sprites, rewardType, services_->Picture);
    } else {
        platform::log::Logger::Error(
            "WatchAdRewardController has no sprites; the reward picture stays empty");
    }
    if (platform::ui::Button* claim = view->GetButton()) {
        claim->OnClick()
            .Subscribe([self](const platform::reactive::Unit&) {
                // A second tap during the closing animation finds the popup closing and is
                // ignored.
                if (WatchAdRewardProvider* open = self->popup_.Get(); open != nullptr && !open->IsClosing()) {
                    open->Close();
                }
            })
            .AddTo(owner);
    }
    view->CloseStream()
        .Subscribe([self](const platform::reactive::Unit&) { self->OnPopupClosed(); })
        .AddTo(owner);
    if (platform::ui::Button* showAd = view->ShowAdButton()) {
        showAd->OnClick()
            .Subscribe([self](const platform::reactive::Unit&) { self->ShowAd().Forget(); })
            .AddTo(owner);
    }
}

void WatchAdRewardController::UpdateView() {
    WatchAdRewardProvider* view = popup_.Get();
    // A closing popup has ended its impression: a redraw meanwhile must not start another.
    if (view == nullptr || view->IsClosing()) {
        return;
    }
    view->RefreshButtonStates(isAdShowed_, adLoaded_, IsWithNoAdsState());
    // Called at each redraw, not once, with the loaded state sent after it so that it falls to the
    // started impression.
    services_->Impressions.TryStart(adsData_);
    services_->Impressions.TrySetIsAdLoaded(adLoaded_);
}

// Plays the ad under a blackout and closes the popup if it was not watched; after a watched ad the
// popup stays open for the claim button.
platform::task::Task<> WatchAdRewardController::ShowAd() {
    const std::shared_ptr<WatchAdRewardController> self = shared_from_this();
    services_->Blackout.Register();
    if (services_->PlaySound) {
        services_->PlaySound(tobrins::common::SoundType::ShortTap, false);
    }
    if (WatchAdRewardProvider* view = popup_.Get()) {
        if (platform::ui::Button* showAd = view->ShowAdButton()) {
            // Keeps a second tap from starting another ad while this one is awaited.
            showAd->SetInteractable(false);
        }
    }
    // Stays false when the ad throws, so a failure is handled like an ad left early and the
    // blackout is still lifted below.
    bool watched = false;
    try {
        watched = co_await services_->RewardedAds.ShowRewardedVideo(adsData_);
    } catch (const std::exception& failure) {
        platform::log::Logger::Exception(failure, "Ads> the mystery barrel's ad failed");
    }
    // Never takes an earned reward back: if ads were turned off during the wait, the flag is
    // already true and an unwatched ad leaves it so. The popup then closes, but with true as its
    // answer.
    isAdShowed_ = isAdShowed_ || watched;
    UpdateView();
    if (!watched) {
        if (WatchAdRewardProvider* view = popup_.Get(); view != nullptr && !view->IsClosing()) {
            view->Close();
        }
    }
    services_->Blackout.Unregister();
}

void WatchAdRewardController::OnPopupClosed() {
    // Read afresh at the close, so a player whose ads are off earns the reward without having
    // watched.
    const bool isNoAds = services_->NoAds.AreAdsDisabled();
    if (isNoAds) {
        // A watched ad was counted by the rewarded ads; a reward without one is counted here.
        services_->AdRewards.CountRewardWithoutAd();
        isAdShowed_ = true;
    }
    // Listeners get the answer before the skip signal goes out. A watched ad gives true and a
    // reward event; closing without one gives false and the skip signal.
    adShowedSubject_.OnNext(isAdShowed_);
    if (isAdShowed_ || isNoAds) {
        services_->Impressions.SendAdsRewardEvent(adsData_);
    }
    if (!isAdShowed_) {
        services_->AdSkip.OnNext();
    }
    // Cleared only after the answer, the event and the skip signal have read it.
    isAdShowed_ = false;
    services_->Impressions.TryFinish(adsData_);
}

}  // namespace tobrins::ui::popup::watchad
