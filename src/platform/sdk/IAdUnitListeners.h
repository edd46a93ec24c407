#pragma once

#include <string>

#include "platform/sdk/AdMediationTypes.h"

namespace tobrins::platform::sdk {

// What the SDK tells about the rewarded unit. Every call comes on the main loop, never inside the
// IAdMediationSdk call that caused it. Hidden and reward received may come in either order.
class IRewardedAdListener {
public:
    virtual ~IRewardedAdListener() = default;

    virtual void OnRewardedAdLoaded(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdLoadFailed(const std::string& adUnitId, const AdErrorInfo& error) = 0;
    virtual void OnRewardedAdDisplayed(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdClicked(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdHidden(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdDisplayFailed(const std::string& adUnitId, const AdErrorInfo& error,
                                           const AdInfo& info) = 0;
    virtual void OnRewardedAdReceivedReward(const std::string& adUnitId, const AdReward& reward,
                                            const AdInfo& info) = 0;
    virtual void OnRewardedAdRevenuePaid(const std::string& adUnitId, const AdInfo& info) = 0;
};

// What the SDK tells about the interstitial unit, on the main loop as above.
class IInterstitialAdListener {
public:
    virtual ~IInterstitialAdListener() = default;

    virtual void OnInterstitialLoaded(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnInterstitialLoadFailed(const std::string& adUnitId, const AdErrorInfo& error) = 0;
    virtual void OnInterstitialDisplayed(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnInterstitialClicked(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnInterstitialHidden(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnInterstitialDisplayFailed(const std::string& adUnitId, const AdErrorInfo& error,
                                             const AdInfo& info) = 0;
    virtual void OnInterstitialRevenuePaid(const std::string& adUnitId, const AdInfo& info) = 0;
};

// What the SDK tells about a banner, on the main loop as above. A created banner loads and
// refreshes by itself; each new ad is reported as loaded.
class IBannerAdListener {
public:
    virtual ~IBannerAdListener() = default;

    virtual void OnBannerLoaded(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnBannerLoadFailed(const std::string& adUnitId, const AdErrorInfo& error) = 0;
    virtual void OnBannerClicked(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnBannerExpanded(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnBannerCollapsed(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnBannerRevenuePaid(const std::string& adUnitId, const AdInfo& info) = 0;
};

}  // namespace tobrins::platform::sdk
