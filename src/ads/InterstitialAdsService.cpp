/*
 * Turns three reward streams into interstitial attempts, one at a time. Each subscription passes
 * its own AdSource to TryShowInterstitialAds, which checks the lock and the running attempt before
 * it starts the coroutine. The task kept in attempt_ is the only record of a moment in progress:
 * IsBusy reads it and Unsubscribe drops it. The coroutine offers to restore the connection when no
 * ad is ready, shows the ad and reports the outcome to analytics.
 */
#include "ads/InterstitialAdsService.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ads/AdSourceExtensions.h"
#include "ads/AdsData.h"
#include "ads/AdsResult.h"
#include "ads/AdsReward.h"
#include "ads/AdsState.h"
#include "ads/IAdsAnalytics.h"
#include "ads/IInterstitialAds.h"
#include "common/IInternetReachability.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"

namespace tobrins::ads {

InterstitialAdsService::InterstitialAdsService(
    platform::reactive::ReadOnlyReactiveProperty<bool> isInterstitialLocked,
    IInterstitialAds& interstitialAds,
    platform::reactive::Observable<platform::reactive::Unit> afterLevelRewards, IAdsAnalytics& analytics,
    platform::reactive::Observable<platform::reactive::Unit> afterShaftRewarded,
    platform::reactive::Observable<platform::reactive::Unit> afterGateRewarded,
    const common::IInternetReachability& internet,
    std::function<platform::task::Task<>()> showNoInternetPopup)
    : isInterstitialLocked_(std::move(isInterstitialLocked)),
      interstitialAds_(interstitialAds),
      afterLevelRewards_(std::move(afterLevelRewards)),
      analytics_(analytics),
      afterShaftRewarded_(std::move(afterShaftRewarded)),
      afterGateRewarded_(std::move(afterGateRewarded)),
      internet_(internet),
      showNoInternetPopup_(std::move(showNoInternetPopup)) {}

InterstitialAdsService::~InterstitialAdsService() = default;

void InterstitialAdsService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(afterShaftRewarded_.Subscribe(
        [this](const platform::reactive::Unit&) { TryShowInterstitialAds(AdSource::InterShaft); }));
    disposable.Add(afterGateRewarded_.Subscribe(
        [this](const platform::reactive::Unit&) { TryShowInterstitialAds(AdSource::InterGate); }));
    disposable.Add(afterLevelRewards_.Subscribe(
        [this](const platform::reactive::Unit&) { TryShowInterstitialAds(AdSource::InterLevel); }));
}

void InterstitialAdsService::Unsubscribe() {
    // An empty task is not valid, so IsBusy is false again and a later subscription starts free.
    attempt_ = {};
}

// The lock is read when the moment comes. A moment refused here is dropped, not queued for later.
void InterstitialAdsService::TryShowInterstitialAds(AdSource source) {
    if (isInterstitialLocked_.Value()) {
        return;
    }
    // This has to come before the assignment to attempt_, which would otherwise replace the
    // attempt still running.
    if (IsBusy()) {
        platform::log::Logger::Log("Ads> Interstitial moment {} skipped: another one is being shown.",
                                   AdSourceExtensions::ToAnalyticsId(source).value_or("?"));
        return;
    }
    attempt_ = ShowInterstitialAds(source);
}

platform::task::Task<> InterstitialAdsService::ShowInterstitialAds(AdSource source) {
    if (!interstitialAds_.IsReady().Value()) {
        co_await TryRestoreInternetConnectionIfRequired();
    }
    // Readiness is read again because an ad may have loaded while the popups were open. Online
    // with no ad, the helper returns at once and the moment ends here, with nothing sent to
    // analytics.
    if (!interstitialAds_.IsReady().Value()) {
        co_return;
    }
    // Taken before Show, so the reported time spans the whole wait for it: a start at 100.0 and an
    // end at 130.5 report 30.5 seconds.
    const double start = platform::time::FrameClock::Current().RealtimeSinceStartup();
    const std::optional<std::string_view> placement = AdSourceExtensions::ToAnalyticsId(source);
    const bool shown = co_await interstitialAds_.Show(std::string(placement.value_or("")));
    if (shown) {
        const double seconds = platform::time::FrameClock::Current().RealtimeSinceStartup() - start;
        analytics_.OnAfterAds(static_cast<float>(seconds), AdsReward::NoReward, source);
    } else {
        // Reached only when a ready ad was asked for and Show answered false.
        AdsData data;
        data.AdSource = source;
        AdsResult result;
        result.State = AdsState::Failed;
        analytics_.OnFailed(data, result);
    }
}

// Gives no result: the caller goes by the ad's readiness, not by the connection.
platform::task::Task<> InterstitialAdsService::TryRestoreInternetConnectionIfRequired() {
    if (internet_.IsInternetReachable()) {
        co_return;
    }
    // If the player stays offline this runs popup, 1 s, popup, 1 s, popup, return. The last
    // attempt leaves before the delay, as no popup would follow it. Without a popup function only
    // the two delays remain.
    for (int attempt = 1; attempt <= NoInternetPopupAttempts; ++attempt) {
        if (showNoInternetPopup_) {
            co_await showNoInternetPopup_();
        }
        if (internet_.IsInternetReachable() || attempt == NoInternetPopupAttempts) {
            co_return;
        }
        co_await platform::task::Delay(1.0);
    }
}

}  // namespace tobrins::ads
