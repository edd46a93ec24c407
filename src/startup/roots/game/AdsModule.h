#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::ads {
class AdQualityService;
class AdRewardCounter;
class AdSkipSignal;
class BannerAdsService;
class BannerAndInterstitialStateService;
class IAdsAnalytics;
class IBannerLockInputs;
class IImpressions;
class InterstitialAdsService;
}  // namespace tobrins::ads

namespace tobrins::analytics::events {
class AdsEvents;
}  // namespace tobrins::analytics::events

namespace tobrins::startup {

class GameContext;

}  // namespace tobrins::startup

// In a namespace of its own: the global root has an ads module of that name too.
namespace tobrins::startup::game {

// The scene's side of the ads: the ad analytics the rewarded ads report to, the ad-quality
// service, the lock of the banner and the interstitials, the banner and interstitial services
// over the run's units, and what the ad reward popups (registered with the popups) share: the
// impression reports, the skipped-ad signal and the count of rewards paid without an ad. The no-ads state and
// the rewarded ads belong to the level and mining modules, which the field reads them through; the banner's
// room is the camera module's.
class AdsModule final {
public:
    explicit AdsModule(GameContext& ctx);
    ~AdsModule();
    AdsModule(const AdsModule&) = delete;
    AdsModule& operator=(const AdsModule&) = delete;

    // After the portal and the field popups, whose reward moments the interstitials follow.
    void BindAds();

    // Made with the module: the rewarded ads report to it from the mining module's build on.
    ads::IAdsAnalytics& IAdsAnalytics() const;
    // Made with the module: what the ad popups report their impressions to.
    ads::IImpressions& IImpressions() const;
    // Made with the module: raised when an ad offer is left without its reward.
    ads::AdSkipSignal& AdSkipSignal() const { return SceneService(adSkipSignal_, "AdSkipSignal"); }
    ads::AdRewardCounter& AdRewardCounter() const {
        return SceneService(adRewardCounter_, "AdRewardCounter");
    }
    ads::AdQualityService& AdQualityService() const {
        return SceneService(adQualityService_, "AdQualityService");
    }
    ads::BannerAndInterstitialStateService& BannerAndInterstitialStateService() const {
        return SceneService(bannerAndInterstitialStateService_, "BannerAndInterstitialStateService");
    }
    ads::BannerAdsService& BannerAdsService() const {
        return SceneService(bannerAdsService_, "BannerAdsService");
    }
    ads::InterstitialAdsService& InterstitialAdsService() const {
        return SceneService(interstitialAdsService_, "InterstitialAdsService");
    }

private:
    friend class startup::GameContext;

    GameContext& ctx_;

    // Released by the root in the reverse of this order (GameContext::ReleaseServices).
    // The ad analytics: the sink of the ad services and of the offers' impressions alike.
    std::unique_ptr<analytics::events::AdsEvents> adsEvents_;
    std::unique_ptr<ads::AdSkipSignal> adSkipSignal_;
    std::unique_ptr<ads::AdRewardCounter> adRewardCounter_;
    std::unique_ptr<ads::AdQualityService> adQualityService_;
    std::unique_ptr<ads::IBannerLockInputs> bannerLockInputs_;
    std::unique_ptr<ads::BannerAndInterstitialStateService> bannerAndInterstitialStateService_;
    std::unique_ptr<ads::BannerAdsService> bannerAdsService_;
    std::unique_ptr<ads::InterstitialAdsService> interstitialAdsService_;
};

}  // namespace tobrins::startup::game
