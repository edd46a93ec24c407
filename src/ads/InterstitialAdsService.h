#pragma once

#include <functional>

#include "ads/AdSource.h"
#include "common/Subscriber.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"

namespace tobrins::common {
class IInternetReachability;
}  // namespace tobrins::common

namespace tobrins::ads {

class IAdsAnalytics;
class IInterstitialAds;

// Shows an interstitial ad after three reward moments of the field (a shaft's chest, a zone gate,
// the end of a level) while the interstitial lock is open. One moment at a time: a moment that
// comes while an interstitial shows, or while the no-internet popups before it run, is skipped.
class InterstitialAdsService final : public common::Subscriber {
public:
    // How often the no-internet popup is offered before a moment passes without an ad.
    static constexpr int NoInternetPopupAttempts = 3;

    // `showNoInternetPopup` opens the common no-internet popup and completes when it closes.
    InterstitialAdsService(platform::reactive::ReadOnlyReactiveProperty<bool> isInterstitialLocked,
                           IInterstitialAds& interstitialAds,
                           platform::reactive::Observable<platform::reactive::Unit> afterLevelRewards,
                           IAdsAnalytics& analytics,
                           platform::reactive::Observable<platform::reactive::Unit> afterShaftRewarded,
                           platform::reactive::Observable<platform::reactive::Unit> afterGateRewarded,
                           const common::IInternetReachability& internet,
                           std::function<platform::task::Task<>()> showNoInternetPopup);
    ~InterstitialAdsService() override;

    // A moment is being handled: its no-internet popups or its ad.
    bool IsBusy() const { return attempt_.IsValid() && !attempt_.IsCompleted(); }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    // Drops a moment still being handled.
    void Unsubscribe() override;

private:
    void TryShowInterstitialAds(AdSource source);
    platform::task::Task<> ShowInterstitialAds(AdSource source);
    platform::task::Task<> TryRestoreInternetConnectionIfRequired();

    platform::reactive::ReadOnlyReactiveProperty<bool> isInterstitialLocked_;
    IInterstitialAds& interstitialAds_;
    platform::reactive::Observable<platform::reactive::Unit> afterLevelRewards_;
    IAdsAnalytics& analytics_;
    platform::reactive::Observable<platform::reactive::Unit> afterShaftRewarded_;
    platform::reactive::Observable<platform::reactive::Unit> afterGateRewarded_;
    const common::IInternetReachability& internet_;
    std::function<platform::task::Task<>()> showNoInternetPopup_;
    platform::task::Task<> attempt_;
};

}  // namespace tobrins::ads
