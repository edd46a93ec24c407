#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/AdMediationTypes.h"

namespace tobrins::platform::sdk {

class IBannerAdListener;
class IInterstitialAdListener;
class IRewardedAdListener;

// The platform's ad mediation SDK: its start, the player's consent and the rewarded, interstitial
// and banner units. Every callback and listener call comes on the main loop, never inside the call
// that caused it. A listener stays set until replaced or cleared (nullptr) and must outlive the
// SDK or that change; calls meant for a missing listener are dropped.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    using InitializedCallback = std::function<void(const AdSdkConfiguration&)>;
    using ConsentFlowCallback = std::function<void(const std::optional<ConsentFlowErrorCode>&)>;

    // Start-up. Key, user id, extra parameters and the do-not-sell flag are set before Initialize.
    virtual bool IsInitialized() const = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual bool IsDoNotSellSet() const = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    // The advertiser-tracking flag of the mediated network that asks for one in its own SDK.
    virtual void SetMediatedNetworkAdvertiserTracking(bool enabled) = 0;
    // Starts the SDK; the callback hears the configuration once, on a later turn.
    virtual void Initialize(InitializedCallback onInitialized) = 0;

    // Consent. The geography is the one the SDK learnt at its start (Unknown before).
    virtual ConsentFlowUserGeography ConsentFlowGeography() const = 0;
    virtual bool HasUserConsent() const = 0;
    // Shows the consent-management flow to a returning player; the callback hears an error code,
    // or nothing when the player answered.
    virtual void ShowConsentFlowForExistingUser(ConsentFlowCallback onFinished) = 0;

    // The rewarded unit.
    virtual void SetRewardedListener(IRewardedAdListener* listener) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;

    // The interstitial unit.
    virtual void SetInterstitialListener(IInterstitialAdListener* listener) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

    // The banner. A created banner loads and refreshes by itself; Destroy removes it for good.
    virtual void SetBannerListener(IBannerAdListener* listener) = 0;
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    // The banner's layout; all zero for one that is not created.
    virtual BannerLayout GetBannerLayout(const std::string& adUnitId) const = 0;
    // Screen pixels per density-independent unit.
    virtual float ScreenDensity() const = 0;
};

}  // namespace tobrins::platform::sdk
