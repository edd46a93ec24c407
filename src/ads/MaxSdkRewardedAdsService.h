#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ads/AdRevenueInfo.h"
#include "ads/AdRevenuePublisher.h"
#include "ads/BaseRewardedAdsService.h"
#include "ads/IAdRevenuePaidSender.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/sdk/AdMediationTypes.h"
#include "platform/sdk/IAdUnitListeners.h"
#include "platform/task/Task.h"

namespace tobrins::common {
class SecondTickerService;
}

namespace tobrins::config {
struct ParametersConfig;
}

namespace tobrins::platform::sdk {
class IAdMediationSdk;
}

namespace tobrins::ads {

class IAdInputBlocker;

// The rewarded unit over the platform's ad mediation SDK, one per run. It loads with the
// retries of ContentLoader once the SDK runs, shows an ad for a placement, and joins the
// network's hidden and reward-received callbacks, which come in either order: an ad hidden
// without its reward holds the input for a grace of 3 seconds of the game clock, and is
// cancelled when no reward arrives by then. Paid impressions are published at most one per
// second of the device clock, never while an ad runs, and always on a later update step.
class MaxSdkRewardedAdsService final : public BaseRewardedAdsService,
                                       public IAdRevenuePaidSender<AdRevenueInfo>,
                                       private platform::sdk::IRewardedAdListener {
public:
    // How long a hidden ad may wait for its reward.
    static constexpr std::int64_t RewardGraceSeconds = 3;

    // The ad unit id is the mode's "androidRewardedAdUnitIdentifier", read at Initialize (the
    // parameters are loaded by then). sdkInitialized: whether the
    // mediation SDK runs, its current value first. All references outlive the unit.
    MaxSdkRewardedAdsService(platform::sdk::IAdMediationSdk& sdk, common::SecondTickerService& ticker,
                             IAdInputBlocker& inputBlocker, const AdsLogger& logger,
                             const config::ParametersConfig& parameters,
                             platform::reactive::Observable<bool> sdkInitialized);
    ~MaxSdkRewardedAdsService() override;

    platform::task::Task<> Initialize() override;
    // Unhooks the SDK and releases a held input; the unit no longer loads or shows.
    void Dispose() override;

    bool IsContentReady() const override;
    platform::reactive::Observable<AdRevenueInfo> AdRevenuePaidStream() const override {
        return revenuePublisher_.Stream();
    }
    const std::string& AdUnitId() const { return adUnitId_; }

private:
    // Joins the two closing callbacks of one ad.
    class AdsRewardState {
    public:
        AdsRewardState(MaxSdkRewardedAdsService& rewardedAd, IAdInputBlocker& uiBlocker)
            : rewardedAd_(rewardedAd), uiBlocker_(uiBlocker) {}

        void OnRewardReceived();
        void OnAdHidden();
        void OnSecondsTick();
        void Reset();

    private:
        void Refresh();

        MaxSdkRewardedAdsService& rewardedAd_;
        IAdInputBlocker& uiBlocker_;
        bool isInputBlocked_ = false;
        bool isRewardReceived_ = false;
        bool isAdHidden_ = false;
        // Game-clock deadline of the grace; 0 when none runs.
        std::int64_t time_ = 0;
    };

    void InitializeRewardedAds();
    void LoadContent() override;
    void ShowRewardedVideoInternal(const std::string& placement) override;
    void SendAdRevenuePaidEventIfRequired();

    void OnRewardedAdLoaded(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;
    void OnRewardedAdLoadFailed(const std::string& adUnitId,
                                const platform::sdk::AdErrorInfo& error) override;
    void OnRewardedAdDisplayed(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;
    void OnRewardedAdClicked(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;
    void OnRewardedAdHidden(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;
    void OnRewardedAdDisplayFailed(const std::string& adUnitId, const platform::sdk::AdErrorInfo& error,
                                   const platform::sdk::AdInfo& info) override;
    void OnRewardedAdReceivedReward(const std::string& adUnitId, const platform::sdk::AdReward& reward,
                                    const platform::sdk::AdInfo& info) override;
    void OnRewardedAdRevenuePaid(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;

    platform::reactive::CompositeDisposable disposable_;
    platform::reactive::CompositeDisposable sdkStateSubscription_;
    AdRevenuePublisher revenuePublisher_{AdRevenueSource::Rewarded};
    platform::sdk::IAdMediationSdk& maxSdk_;
    common::SecondTickerService& ticker_;
    platform::reactive::Observable<bool> sdkInitialized_;
    const config::ParametersConfig& parameters_;
    std::string adUnitId_;
    AdsRewardState adsRewardState_;
    // Device-clock second of the last revenue taken.
    std::int64_t lastAdRevenueUtc_ = 0;
    std::optional<platform::sdk::AdInfo> lastAdRevenue_;
};

}  // namespace tobrins::ads
