/*
 * Builds the ad services on top of one mediation SDK and one initializer, and exposes them through
 * the general ad interfaces. BindAds creates them in dependency order, since each later service
 * takes references to the earlier ones. The getters at the top return the same MaxSdk objects
 * under their interface types, so callers do not depend on the mediation behind them.
 */
#include "startup/roots/project/AdsModule.h"

#include <memory>

#include "ads/AdsLogger.h"
#include "ads/BaseRewardedAdsService.h"
#include "ads/IAdInputBlocker.h"
#include "ads/IBannerAds.h"
#include "ads/IInterstitialAds.h"
#include "ads/IPlayableAdsInputs.h"
#include "ads/MaxSdkBannerService.h"
#include "ads/MaxSdkInitializer.h"
#include "ads/MaxSdkInterstitialAdsService.h"
#include "ads/MaxSdkRewardedAdsService.h"
#include "ads/PlayableAdsService.h"
#include "common/SecondTickerService.h"
#include "platform/sdk/DesktopAdMediationSdk.h"
#include "platform/sdk/DesktopAdQualitySdk.h"
#include "platform/sdk/IWebView.h"
#include "server/ConnectionChecker.h"
#include "startup/AppTrackingTransparencyService.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/root/UIBlockerService.h"

namespace tobrins::startup {

namespace {

// A hidden ad that waits for its reward holds the player's input through the interface's blocker.
class AdInputBlocker final : public ads::IAdInputBlocker {
public:
    explicit AdInputBlocker(ui::UIBlockerService& blocker) : blocker_(blocker) {}
    // Calls are passed on one for one and no count is kept here, so the ads service must pair each
    // Register with an Unregister.
    void Register() override { blocker_.Register(); }
    void Unregister() override { blocker_.Unregister(); }

private:
    ui::UIBlockerService& blocker_;
};

}  // namespace

AdsModule::AdsModule(ProjectContext& ctx) : ctx_(ctx) {}

AdsModule::~AdsModule() = default;

// Defined here because the conversion to the base type needs the full class of the service.
ads::BaseRewardedAdsService& AdsModule::BaseRewardedAdsService() const {
    return MaxSdkRewardedAdsService();
}

ads::IBannerAds& AdsModule::IBannerAds() const {
    return MaxSdkBannerService();
}

ads::IInterstitialAds& AdsModule::IInterstitialAds() const {
    return MaxSdkInterstitialAdsService();
}

// The Records, GameServer, Interface and Platform services are dereferenced here, so they must be
// bound first.
void AdsModule::BindAds() {
    RecordsModule& records = ctx_.Records();
    // The desktop has no ad network: the mediation starts, and every load finds no ad.
    sdk_ = std::make_unique<platform::sdk::DesktopAdMediationSdk>();
    adQualitySdk_ = std::make_unique<platform::sdk::DesktopAdQualitySdk>();
    adsLogger_ = std::make_unique<ads::AdsLogger>();
    server::ConnectionChecker& connection = ctx_.GameServer().ConnectionChecker();
    // The tracking check is passed as a function, so the service behind it is looked up when the
    // initializer asks.
    maxSdkInitializer_ = std::make_unique<ads::MaxSdkInitializer>(
        *sdk_, records.UserDataContainer().Persistent(), records.SpecificConfigContainer().Parameters,
        records.GlobalUserDataContainer(), connection, connection.ConnectionStatusChanged(),
        [this] { return ctx_.Interface().AppTrackingTransparencyService().CheckAttTracking(); }, *adsLogger_);
    // Made before the rewarded ads, which keep input blocked through it.
    inputBlocker_ = std::make_unique<AdInputBlocker>(ctx_.Interface().UIBlockerService());
    // Takes just the initialization state from the initializer, while the banner and interstitial
    // services below receive the initializer itself. Both ways need it to exist by now.
    rewardedAds_ = std::make_unique<ads::MaxSdkRewardedAdsService>(
        *sdk_, ctx_.Platform().SecondTickerService(), *inputBlocker_, *adsLogger_,
        records.SpecificConfigContainer().Parameters, maxSdkInitializer_->IsMaxSdkInitialized());
    bannerAds_ = std::make_unique<ads::MaxSdkBannerService>(*maxSdkInitializer_, *adsLogger_);
    interstitialAds_ = std::make_unique<ads::MaxSdkInterstitialAdsService>(*maxSdkInitializer_, *adsLogger_);
    // Comes last, when the SDK, the logger and the other ad services are in place.
    BindPlayableAds();
}

}  // namespace tobrins::startup
