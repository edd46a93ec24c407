#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/sdk/IAdMediationSdk.h"

namespace tobrins::platform::sdk {

// The ad mediation of the desktop build, which has no ad network. It starts (successfully, outside
// any consent region), has no consent flow (the flow ends at once with NotAvailable and nothing is
// stored), and no network ever fills: every rewarded and interstitial load and every created banner
// fails with NoFill, so nothing is ever ready and nothing shows. Answers come on a later turn of
// the main loop.
class DesktopAdMediationSdk final : public IAdMediationSdk {
public:
    DesktopAdMediationSdk();
    ~DesktopAdMediationSdk() override;
    DesktopAdMediationSdk(const DesktopAdMediationSdk&) = delete;
    DesktopAdMediationSdk& operator=(const DesktopAdMediationSdk&) = delete;

    bool IsInitialized() const override { return initialized_; }
    void SetSdkKey(const std::string& sdkKey) override;
    void SetUserId(const std::string& userId) override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    bool IsDoNotSellSet() const override { return doNotSellSet_; }
    void SetDoNotSell(bool doNotSell) override;
    void SetMediatedNetworkAdvertiserTracking(bool enabled) override;
    void Initialize(InitializedCallback onInitialized) override;

    ConsentFlowUserGeography ConsentFlowGeography() const override { return geography_; }
    bool HasUserConsent() const override { return false; }
    void ShowConsentFlowForExistingUser(ConsentFlowCallback onFinished) override;

    void SetRewardedListener(IRewardedAdListener* listener) override { rewarded_ = listener; }
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;

    void SetInterstitialListener(IInterstitialAdListener* listener) override { interstitial_ = listener; }
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;

    void SetBannerListener(IBannerAdListener* listener) override { banner_ = listener; }
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) override;
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    BannerLayout GetBannerLayout(const std::string& adUnitId) const override;
    float ScreenDensity() const override { return 1.0F; }

private:
    // Runs the action on a later turn of the main loop unless this SDK is gone by then.
    void Later(std::function<void()> action);
    static AdErrorInfo NoFill();

    bool initialized_ = false;
    bool doNotSellSet_ = false;
    ConsentFlowUserGeography geography_ = ConsentFlowUserGeography::Unknown;
    IRewardedAdListener* rewarded_ = nullptr;
    IInterstitialAdListener* interstitial_ = nullptr;
    IBannerAdListener* banner_ = nullptr;
    std::set<std::string> banners_;
    std::shared_ptr<bool> alive_;
};

}  // namespace tobrins::platform::sdk
