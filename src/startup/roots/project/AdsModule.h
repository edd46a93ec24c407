#pragma once

#include <memory>

#include "startup/roots/project/GlobalService.h"

namespace tobrins::platform::sdk {
class IAdMediationSdk;
class IAdQualitySdk;
class IWebViewFactory;
}  // namespace tobrins::platform::sdk
namespace tobrins::ads {
class AdsLogger;
class BaseRewardedAdsService;
class IAdInputBlocker;
class IBannerAds;
class IInterstitialAds;
class MaxSdkBannerService;
class MaxSdkInitializer;
class MaxSdkInterstitialAdsService;
class MaxSdkRewardedAdsService;
class IPlayableAdsInputs;
class PlayableAdsService;
}  // namespace tobrins::ads

namespace tobrins::startup {

class ProjectContext;

// The ads of the whole run: the platform's ad mediation and ad-quality SDKs, the mediation's start
// and the run's rewarded, banner and interstitial units over it.
class AdsModule final {
public:
    explicit AdsModule(ProjectContext& ctx);
    ~AdsModule();
    AdsModule(const AdsModule&) = delete;
    AdsModule& operator=(const AdsModule&) = delete;

    // After the records, the configs, the connection check, the ticker and the interface (the
    // input blocker, the tracking permission).
    void BindAds();

    platform::sdk::IAdMediationSdk& AdMediationSdk() const { return GlobalService(sdk_, "AdMediationSdk"); }
    // The ad-quality SDK of the run; each game scene's ad-quality service starts it.
    platform::sdk::IAdQualitySdk& AdQualitySdk() const {
        return GlobalService(adQualitySdk_, "AdQualitySdk");
    }
    ads::AdsLogger& AdsLogger() const { return GlobalService(adsLogger_, "AdsLogger"); }
    ads::MaxSdkInitializer& MaxSdkInitializer() const {
        return GlobalService(maxSdkInitializer_, "MaxSdkInitializer");
    }
    ads::MaxSdkRewardedAdsService& MaxSdkRewardedAdsService() const {
        return GlobalService(rewardedAds_, "MaxSdkRewardedAdsService");
    }
    ads::BaseRewardedAdsService& BaseRewardedAdsService() const;
    ads::MaxSdkBannerService& MaxSdkBannerService() const {
        return GlobalService(bannerAds_, "MaxSdkBannerService");
    }
    ads::IBannerAds& IBannerAds() const;
    ads::MaxSdkInterstitialAdsService& MaxSdkInterstitialAdsService() const {
        return GlobalService(interstitialAds_, "MaxSdkInterstitialAdsService");
    }
    ads::IInterstitialAds& IInterstitialAds() const;
    // The playable page of the run, over the platform's web view; each game scene hands it the
    // scene's reward giver and takes it back at its end.
    ads::PlayableAdsService& PlayableAdsService() const {
        return GlobalService(playableAds_, "PlayableAdsService");
    }
    ads::PlayableAdsService* FindPlayableAdsService() const { return playableAds_.get(); }

private:
    friend class ProjectContext;

    ProjectContext& ctx_;

    // Released by the root in the reverse of this order (ProjectContext::ReleaseServices): the units
    // before the start they follow, the start before the SDK.
    std::unique_ptr<platform::sdk::IAdMediationSdk> sdk_;
    std::unique_ptr<platform::sdk::IAdQualitySdk> adQualitySdk_;
    std::unique_ptr<ads::AdsLogger> adsLogger_;
    std::unique_ptr<ads::MaxSdkInitializer> maxSdkInitializer_;
    std::unique_ptr<ads::IAdInputBlocker> inputBlocker_;
    std::unique_ptr<ads::MaxSdkRewardedAdsService> rewardedAds_;
    std::unique_ptr<ads::MaxSdkBannerService> bannerAds_;
    std::unique_ptr<ads::MaxSdkInterstitialAdsService> interstitialAds_;
    std::unique_ptr<platform::sdk::IWebViewFactory> webViews_;
    std::unique_ptr<ads::IPlayableAdsInputs> playableInputs_;
    std::unique_ptr<ads::PlayableAdsService> playableAds_;

    // In its own unit: the playable's inputs read the analytics, the attribution and the records.
    void BindPlayableAds();
    void ReleasePlayableAds();
};

}  // namespace tobrins::startup
