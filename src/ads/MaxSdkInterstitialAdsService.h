#pragma once

#include <optional>
#include <string>

#include "ads/AdRevenueInfo.h"
#include "ads/AdRevenuePublisher.h"
#include "ads/AdsLogger.h"
#include "ads/ContentLoader.h"
#include "ads/IAdRevenuePaidSender.h"
#include "ads/IInterstitialAds.h"
#include "ads/MaxSdkInitializer.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/sdk/IAdUnitListeners.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::ads {

// The run's interstitial unit over the mediation SDK: it loads once the SDK runs, with the retries
// of ContentLoader, loads again after each show, and shows one ad at a time.
class MaxSdkInterstitialAdsService final : public ContentLoader,
                                           public IInterstitialAds,
                                           public IAdRevenuePaidSender<AdRevenueInfo>,
                                           private platform::sdk::IInterstitialAdListener {
public:
    // The interstitial unit built into the game; replace it with the unit of the publisher's account.
    static constexpr const char* DefaultInterstitialAdUnitId = "0000000000000001";

    MaxSdkInterstitialAdsService(MaxSdkInitializer& maxSdk, const AdsLogger& logger,
                                 std::string interstitialAdUnitId = DefaultInterstitialAdUnitId);
    ~MaxSdkInterstitialAdsService() override;

    // Follows the SDK's start; completes at once.
    platform::task::Task<> Initialize();
    // Unhooks the SDK; a show still waiting answers false.
    void Dispose() override;

    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsReady() const override {
        return ContentLoader::IsReady();
    }
    bool IsContentReady() const override;
    // True once the ad was shown and closed; false when none is loaded, another one is on screen,
    // or it failed to display.
    platform::task::Task<bool> Show(std::string placement) override;

    platform::reactive::Observable<AdRevenueInfo> AdRevenuePaidStream() const override {
        return revenue_.Stream();
    }

private:
    void InitializeInterstitialAds();
    void LoadContent() override;
    void EndShow(bool shown);

    void OnInterstitialLoaded(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;
    void OnInterstitialLoadFailed(const std::string& adUnitId,
                                  const platform::sdk::AdErrorInfo& error) override;
    void OnInterstitialDisplayed(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;
    void OnInterstitialClicked(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;
    void OnInterstitialHidden(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;
    void OnInterstitialDisplayFailed(const std::string& adUnitId, const platform::sdk::AdErrorInfo& error,
                                     const platform::sdk::AdInfo& info) override;
    void OnInterstitialRevenuePaid(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;

    std::string adUnitId_;
    platform::reactive::CompositeDisposable disposable_;
    AdRevenuePublisher revenue_{AdRevenueSource::Interstitial};
    MaxSdkInitializer& maxSdk_;
    const AdsLogger& logger_;
    bool hooked_ = false;
    // The show on screen: its hidden or display-failed callback ends it.
    std::optional<platform::task::TaskCompletionSource<bool>> showing_;
};

}  // namespace tobrins::ads
