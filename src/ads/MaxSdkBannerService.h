#pragma once

#include <string>

#include "ads/AdRevenueInfo.h"
#include "ads/AdRevenuePublisher.h"
#include "ads/AdsLogger.h"
#include "ads/IAdRevenuePaidSender.h"
#include "ads/IBannerAds.h"
#include "ads/MaxSdkBannerRectProvider.h"
#include "ads/MaxSdkInitializer.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/sdk/IAdUnitListeners.h"
#include "platform/task/Task.h"

namespace tobrins::ads {

// The bottom-centre banner of the mediation SDK, for the whole run. While a show is wanted and the
// SDK runs, the banner exists (the SDK loads and refreshes it) and is on screen once it has
// loaded; when no longer wanted it is destroyed at once, so a later show creates a new one.
class MaxSdkBannerService final : public IBannerAds,
                                  public IAdRevenuePaidSender<AdRevenueInfo>,
                                  public platform::reactive::IDisposable,
                                  private platform::sdk::IBannerAdListener {
public:
    // The banner unit built into the game; replace it with the unit of the publisher's account.
    static constexpr const char* DefaultBannerAdUnitId = "0000000000000000";
    static constexpr const char* Placement = "banner";
    // Red 0, green 0.51, blue 0.99, opaque.
    static constexpr platform::sdk::AdColor Background = 0xFF0082FCU;

    MaxSdkBannerService(MaxSdkInitializer& maxSdk, const AdsLogger& logger,
                        std::string bannerAdUnitId = DefaultBannerAdUnitId,
                        MaxSdkBannerRectProvider::ScreenHeight screenHeight = {});
    ~MaxSdkBannerService() override;
    MaxSdkBannerService(const MaxSdkBannerService&) = delete;
    MaxSdkBannerService& operator=(const MaxSdkBannerService&) = delete;

    // Follows the SDK's start; completes at once.
    platform::task::Task<> Initialize();
    // Ends the following and destroys a created banner.
    void Dispose() override;

    platform::device::ScreenRect BannerRectScreenSpace() const override;
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsReady() const override { return isReady_; }
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsShowing() const override {
        return isShowing_;
    }
    void ShowBanner() override;
    void HideBanner() override;

    platform::reactive::Observable<AdRevenueInfo> AdRevenuePaidStream() const override {
        return revenue_.Stream();
    }

private:
    void UpdateBannerState();

    void OnBannerLoaded(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;
    void OnBannerLoadFailed(const std::string& adUnitId, const platform::sdk::AdErrorInfo& error) override;
    void OnBannerClicked(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;
    void OnBannerExpanded(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;
    void OnBannerCollapsed(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;
    void OnBannerRevenuePaid(const std::string& adUnitId, const platform::sdk::AdInfo& info) override;

    std::string bannerAdUnitId_;
    platform::reactive::ReactiveProperty<bool> isReady_{false};
    platform::reactive::ReactiveProperty<bool> isShowing_{false};
    // The banner exists in the SDK and this service hears its callbacks.
    platform::reactive::ReactiveProperty<bool> isInitialized_{false};
    // A show was asked for.
    platform::reactive::ReactiveProperty<bool> isActive_{false};
    platform::reactive::CompositeDisposable disposable_;
    AdRevenuePublisher revenue_{AdRevenueSource::Banner};
    MaxSdkBannerRectProvider bannerRect_;
    MaxSdkInitializer& maxSdk_;
    const AdsLogger& logger_;
};

}  // namespace tobrins::ads
