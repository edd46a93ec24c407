/*
 * Runs a jettons section from the moment a view is bound until that view is destroyed or another
 * is bound. Initialize draws once, then turns each outside event (clicks, ad state, second tick,
 * balance, daily refills) into a redraw or a reward. Both click paths end in GiveReward, which
 * takes the reward from the daily service, grants and saves it, and only then plays the
 * animations. Since the view can go away during an await, view_ and the cancellation token are
 * checked again afterwards. The virtual hooks let a derived section supply its ad source, feature
 * and token, and act around the animation.
 */
#include "minigames/JettonsViewBasics.h"

#include <exception>
#include <utility>

#include "ads/IImpressions.h"
#include "ads/INoAdsService.h"
#include "ads/IRewardedAdService.h"
#include "balance/DailyJettonsInfoService.h"
#include "common/BigIntExtensions.h"
#include "common/SecondTickerService.h"
#include "meta/rewards/ResourceGiver.h"
#include "minigames/IMiniGameJettonsSection.h"
#include "platform/log/Logger.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::minigames {

namespace {

const platform::log::FeatureLog& JettonsSectionLog() {
    static const platform::log::FeatureLog log("JettonsViewBasics");
    return log;
}

// The view data holds a 32-bit number, so an amount that does not fit is shown as 0: 250 stays
// 250, while 3000000000 becomes 0. Only the display is affected, because GiveReward grants the
// BigInteger itself.
std::int32_t JettonsRewardAsInt(const platform::numeric::BigInteger& amount) {
    return amount.FitsInt32() ? static_cast<std::int32_t>(amount.ToInt64()) : 0;
}

}  // namespace

JettonsViewBasics::JettonsViewBasics(JettonsViewServices services) : services_(std::move(services)) {}

// Both the registration and the subscriptions hold callbacks that capture this, so they are
// released before the fields they use go away.
JettonsViewBasics::~JettonsViewBasics() {
    registration_.Dispose();
    viewSubscriptions_.Clear();
}

ads::AdsData JettonsViewBasics::AdsData() const {
    ads::AdsData data;
    data.Amount =
        services_.DailyJettons != nullptr ? services_.DailyJettons->NextJettonReward().ToString() : "0";
    data.Reward = "jettons";
    data.AdSource = AdSource();
    return data;
}

void JettonsViewBasics::Initialize(IMiniGameJettonsSection& view) {
    // The old view's registration goes first. Left in place, a later destruction of that view
    // would set view_ to null and clear the subscriptions that now belong to the new view.
    registration_.Dispose();
    viewSubscriptions_.Clear();
    view_ = &view;
    // The first draw does not wait for an event. It uses the isAdLoaded_ left from an earlier
    // binding, or false on the first one, until the ad stream reports.
    UpdateSection();
    UpdateTimers();
    viewSubscriptions_.Add(view.AdsJettonRewardClickStream().Subscribe(
        [this](const platform::reactive::Unit&) { OnAdsJettonsClicked(); }));
    viewSubscriptions_.Add(view.FreeJettonRewardClickStream().Subscribe(
        [this](const platform::reactive::Unit&) { OnFreeJettonsClicked(); }));
    if (services_.RewardedAds != nullptr) {
        viewSubscriptions_.Add(
            services_.RewardedAds->IsRewardedAdLoadedStream().Subscribe([this](bool loaded) {
                // Kept in a field because UpdateSection builds its data from nothing each time and
                // is also called by events that know nothing about ads.
                isAdLoaded_ = loaded;
                UpdateSection();
            }));
    }
    if (services_.SecondTicker != nullptr) {
        viewSubscriptions_.Add(services_.SecondTicker->SecondPassedStream().Subscribe(
            [this](const platform::reactive::Unit&) { UpdateTimers(); }));
    }
    if (services_.Jettons != nullptr) {
        viewSubscriptions_.Add(services_.Jettons->JettonReadOnly().RedrawStream().Subscribe(
            [this](const platform::reactive::Unit&) {
                if (view_ != nullptr) {
                    UpdateJettonsCounter(*view_);
                }
            }));
    }
    if (services_.DailyJettons != nullptr) {
        viewSubscriptions_.Add(services_.DailyJettons->MiniGameDataUpdatedStream().Subscribe(
            [this](const platform::reactive::Unit&) { UpdateSection(); }));
    }
    // The subscriptions live as long as the view.
    registration_ = view.DestroyToken().Register([this]() {
        // With view_ null, UpdateSection and UpdateTimers return at once, and a GiveReward still
        // in progress sees that it has nothing left to draw on.
        view_ = nullptr;
        viewSubscriptions_.Clear();
    });
}

void JettonsViewBasics::UpdateJettonsCounter(IMiniGameJettonsSection& view) {
    if (services_.Jettons != nullptr) {
        view.SetJettonsCount(
            common::BigIntExtensions::ToReadable(services_.Jettons->JettonReadOnly().Value()));
    }
}

void JettonsViewBasics::UpdateSection() {
    if (view_ == nullptr || services_.DailyJettons == nullptr) {
        return;
    }
    // A virtual call, so a derived section refreshes its own parts of the counter on every section
    // update as well as on every balance redraw.
    UpdateJettonsCounter(*view_);
    const balance::DailyJettonsInfoService& daily = *services_.DailyJettons;
    MiniGameJettonsSectionViewData data;
    data.HasFree = daily.HasFreeReward();
    data.HasAds = daily.HasAdsReward();
    data.RemainingAdsRewardCount = daily.AdsCount();
    data.JettonsReward = JettonsRewardAsInt(daily.NextJettonReward());
    data.MaxAdsRewardCount = daily.MaxAdsCount();
    data.IsAdLoaded = isAdLoaded_;
    data.HasNoAds = services_.NoAds != nullptr && services_.NoAds->AreAdsDisabled();
    view_->SetValue(data);
    if (services_.Impressions != nullptr) {
        // A waiting free reward hides the ad button, so at most one of the two impressions is
        // reported. With no free reward, an ad reward available, no ad loaded and ads enabled,
        // neither branch runs, yet the loaded state is still passed on below.
        if (data.HasFree) {
            services_.Impressions->RegisterFreeImpression();
        } else if (data.IsAdButtonVisible()) {
            services_.Impressions->TryStart(AdsData());
        }
        services_.Impressions->TrySetIsAdLoaded(isAdLoaded_);
    }
}

void JettonsViewBasics::UpdateTimers() {
    if (view_ == nullptr || services_.DailyJettons == nullptr) {
        return;
    }
    view_->SetTimeUntilNextFreeJettons(services_.DailyJettons->TimeUntilFreeJettons());
    view_->SetTimeUntilNextAdReward(services_.DailyJettons->RefillTime());
}

void JettonsViewBasics::OnSectionHide() {
    if (services_.Impressions != nullptr) {
        services_.Impressions->TryFinish(AdsData());
    }
}

void JettonsViewBasics::OnFreeJettonsClicked() {
    // The click handler cannot await, so the task is started and left to run by itself.
    GiveReward(analytics::MiniGameCoinSource::Free).Forget();
}

void JettonsViewBasics::OnAdsJettonsClicked() {
    // With ads disabled no video is shown and the reward is given directly. The NoAds source still
    // takes GiveReward's ad branch, so it uses up one ad reward just as a watched ad does.
    if (services_.NoAds != nullptr && services_.NoAds->AreAdsDisabled()) {
        if (services_.RegisterAdRewardWithoutAd) {
            services_.RegisterAdRewardWithoutAd();
        }
        GiveReward(analytics::MiniGameCoinSource::NoAds).Forget();
        return;
    }
    ShowAd().Forget();
}

platform::task::Task<> JettonsViewBasics::ShowAd() {
    if (services_.RewardedAds == nullptr) {
        co_return;
    }
    const bool watched = co_await services_.RewardedAds->ShowRewardedVideo(AdsData());
    // An ad that was not watched to a reward consumes nothing, so the daily ad count stays as it
    // was.
    if (watched) {
        co_await GiveReward(analytics::MiniGameCoinSource::Ads);
    }
}

platform::task::Task<> JettonsViewBasics::GiveReward(analytics::MiniGameCoinSource source) {
    if (services_.DailyJettons == nullptr || services_.Jettons == nullptr) {
        co_return;
    }
    platform::numeric::BigInteger reward{0};
    bool taken = false;
    if (source == analytics::MiniGameCoinSource::Free) {
        taken = services_.DailyJettons->ConsumeFreeJettons(reward, DailyJettonsFeature());
    } else {
        // AdsData reads the next reward from the daily service, so it is built before the consume
        // call. The event then describes the reward being taken and not the one after it.
        const ads::AdsData data = AdsData();
        taken = services_.DailyJettons->ConsumeAdsJettons(reward, DailyJettonsFeature());
        if (taken && services_.Impressions != nullptr) {
            services_.Impressions->SendAdsRewardEvent(data);
        }
    }
    if (!taken) {
        // Nothing left to take (a second click before the redraw): nothing is granted.
        co_return;
    }
    // Copied before the grant because the counter animation needs the old balance: with 40 jettons
    // and a reward of 25 it counts from 40 to 65.
    const platform::numeric::BigInteger current = services_.Jettons->JettonReadOnly().Value();
    const userdata::JettonResource& resource = services_.Jettons->JettonReadOnly();
    resource.Lock();
    // Releases the lock on every way out of the coroutine, including the early co_return and an
    // exception, so Lock is always matched by one Unlock. It also means the final redraw below
    // still runs under the lock.
    struct UnlockAtEnd {
        const userdata::JettonResource& resource;
        ~UnlockAtEnd() { resource.Unlock(); }
    } unlock{resource};
    if (services_.ResourceGiver != nullptr) {
        userdata::ResourceGiverData data;
        data.Amount = reward;
        data.Source = "mini_game";
        data.IsWithSound = true;
        // AdjustSource changes only the source reported with the grant. The choice between free
        // and ad reward above uses the unadjusted one.
        services_.ResourceGiver->GiveJetton(data, AdjustSource(source));
    }
    if (services_.SaveAll) {
        services_.SaveAll("MiniGameJettonsSectionController GiveReward");
    }
    OnBeforeJettonsAnimation();
    const platform::task::CancellationToken token = GetCancellationToken();
    // Remembered so that the check after the first await can tell whether the section was unbound
    // or bound to another view meanwhile; the counter animation is then skipped.
    IMiniGameJettonsSection* view = view_;
    if (view != nullptr && !token.IsCancellationRequested()) {
        try {
            co_await view->SendRewardJettonsToCounter(token);
            if (!token.IsCancellationRequested() && view_ == view) {
                co_await view->AnimateJettonCounter(current, reward, token);
            }
        } catch (const std::exception& error) {
            // A failed animation is only logged. The reward is already granted, so control goes on
            // to the redraw, which shows the real balance.
            JettonsSectionLog().Exception(error, "JettonsViewBasics.GiveReward");
        }
    }
    if (token.IsCancellationRequested() || view_ == nullptr) {
        co_return;
    }
    UpdateSection();
    UpdateJettonsCounter(*view_);
    OnAfterJettonsAnimation();
}

}  // namespace tobrins::minigames
