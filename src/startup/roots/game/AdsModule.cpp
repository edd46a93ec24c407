/*
 * Wires the scene's ad services to the project root's ad units and to the game state that locks or
 * triggers ads. The analytics sink and the skip signal are made in the constructor, and the other
 * services in BindAds, where each is passed what was built before it. Values that may change or
 * are built later are read through lambdas or the lock inputs, while streams passed directly need
 * their owners to be built already.
 */
#include "startup/roots/game/AdsModule.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "ads/AdQualityService.h"
#include "ads/AdRewardCounter.h"
#include "ads/AdSkipSignal.h"
#include "ads/BannerAdsService.h"
#include "ads/BannerAndInterstitialStateService.h"
#include "ads/IBannerAds.h"
#include "ads/IBannerLockInputs.h"
#include "ads/IInterstitialAds.h"
#include "ads/INoAdsService.h"
#include "ads/InterstitialAdsService.h"
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsEventInfo.h"
#include "analytics/events/AdsEvents.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "events/EventsHistoryUtil.h"
#include "events/EventsService.h"
#include "field/LevelManager.h"
#include "field/unlock/ShaftActivationService.h"
#include "field/unlock/ZoneUnlockService.h"
#include "platform/json/Json.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "server/ConnectionChecker.h"
#include "shop/PruvoIapManager.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/FirstLoadInfo.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/BannersModule.h"
#include "startup/roots/game/FieldPopupsModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/project/AdsModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/NoInternetPopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "userdata/InstallTimeService.h"
#include "userdata/PersistentData.h"
#include "userdata/StatisticsData.h"
#include "userdata/VIPSubscriptionData.h"

namespace tobrins::startup::game {

namespace {

using platform::reactive::Observable;
using platform::reactive::Unit;

// What the banner and interstitial lock reads of the game beyond the ads. Each answer is read when
// the lock asks; the purchase manager is built after the ads' lock, so its stream is taken when
// the lock subscribes.
class BannerLockInputs final : public ads::IBannerLockInputs {
public:
    // Keeps just the scene reference; the getters below walk from it to the owning module on each
    // call and cache nothing.
    explicit BannerLockInputs(GameContext& ctx) : ctx_(ctx) {}

    const ads::BannerConfig& BannerConfig() const override {
        return ctx_.Parent().Records().GlobalConfigContainer().BannerConfig();
    }
    const config::BannerRemoteConfig& BannerRemoteConfig() const override {
        return ctx_.Parent().RemoteConfig().FirebaseRemoteConfigContainer().BannerRemoteConfig();
    }
    // The main game's level number, also while a live event runs.
    std::int32_t MainLevelNumber() const override {
        // While an event runs the saved player level is not the main game's, so the level noted at
        // the event's start is used. Both branches add one: a saved 4 is reported as level 5.
        if (events::EventsService::IsMainMode()) {
            return ctx_.Parent().Records().UserDataContainer().Persistent().ReadOnly().Level() + 1;
        }
        return ctx_.Parent().Events().EventsService().PlayerLevelWhenEventStarted() + 1;
    }
    // The id comes from the saved user record, not from the platform module.
    std::string DeviceId() const override {
        return ctx_.Parent().Records().UserDataContainer().Persistent().ReadOnly().ID();
    }
    bool IsVipSubscriptionActive() const override {
        return ctx_.Purchases().VIPSubscriptionService().IsSubscriptionActive();
    }
    // The subscription is not sold yet, so its state never changes.
    Observable<Unit> VipSubscriptionChanged() const override { return {}; }
    Observable<Unit> BeforePurchase() const override {
        // Create runs this function on subscription, so the purchase manager is looked up only
        // then; taking its stream directly here would need it at the time of the call. The
        // function captures this object, which must be alive when someone subscribes.
        return Observable<Unit>::Create([this](platform::reactive::Observer<Unit> observer) {
            return ctx_.Purchases().PruvoIapManager().BeforeProcessPurchase().AsUnitObservable().Subscribe(
                std::move(observer));
        });
    }
    // Taken directly, unlike the purchase stream, so the level manager must exist when the lock
    // asks.
    Observable<Unit> LevelLoaded() const override {
        return ctx_.Balance().LevelManager().LevelLoadStream().AsUnitObservable();
    }
    Observable<Unit> RemoteConfigsUpdated() const override {
        return ctx_.Parent().RemoteConfig().FirebaseRemoteConfigContainer().OnConfigsUpdated();
    }

private:
    GameContext& ctx_;
};

// Built with the module, before the scene is linked to the global root and before the level
// module's no-ads state: each is read when an ad reports.
std::unique_ptr<analytics::events::AdsEvents> MakeAdsEvents(GameContext& ctx) {
    analytics::events::AdsEventsSources sources;
    // The reference return type has to be spelled out: a deduced one would drop the reference and
    // try to copy the proxy.
    sources.Statistics = [&ctx]() -> userdata::IUserDataProxy<userdata::StatisticsData>& {
        return ctx.Parent().Records().GlobalUserDataContainer().Statistics();
    };
    sources.TimeSinceInstall = [&ctx] {
        return ctx.Parent().Platform().InstallTimeService().TimeSinceInstall();
    };
    // Goes through the level module at each call, so the answer follows the current no-ads state.
    sources.AreAdsDisabled = [&ctx] { return ctx.Level().INoAdsService().AreAdsDisabled(); };
    return std::make_unique<analytics::events::AdsEvents>(analytics::AnalyticsController::Instance(),
                                                          std::move(sources));
}

}  // namespace

// The other service pointers stay empty until BindAds fills them.
AdsModule::AdsModule(GameContext& ctx)
    : ctx_(ctx), adsEvents_(MakeAdsEvents(ctx)), adSkipSignal_(std::make_unique<ads::AdSkipSignal>()) {}

AdsModule::~AdsModule() = default;

// One AdsEvents object stands behind both this interface and IImpressions below, so ad results and
// impressions end in the same sink.
ads::IAdsAnalytics& AdsModule::IAdsAnalytics() const {
    return SceneService(adsEvents_, "IAdsAnalytics");
}

ads::IImpressions& AdsModule::IImpressions() const {
    return SceneService(adsEvents_, "IImpressions");
}

void AdsModule::BindAds() {
    RecordsModule& records = ctx_.Parent().Records();
    ProjectContext& parent = ctx_.Parent();
    // The mining module is reached only when the callback runs, not while the counter is built.
    adRewardCounter_ = std::make_unique<ads::AdRewardCounter>(
        records.GlobalUserDataContainer().Statistics(),
        [this] { ctx_.Mining().EventsHistoryUtil().IncrementAdCountIfKeyAndCrownsEvent(); });
    adQualityService_ = std::make_unique<ads::AdQualityService>(records.UserDataContainer().Persistent(),
                                                                records.SpecificConfigContainer().Parameters,
                                                                parent.Ads().AdQualitySdk());

    // Made before the state service, which is handed a reference to it and must not outlive it.
    bannerLockInputs_ = std::make_unique<BannerLockInputs>(ctx_);
    bannerAndInterstitialStateService_ = std::make_unique<ads::BannerAndInterstitialStateService>(
        *bannerLockInputs_, records.GlobalUserDataContainer(), ctx_.Level().INoAdsService(),
        records.SpecificConfigContainer().Parameters, records.CampaignsService(),
        parent.Platform().FirstLoadInfo().IsFirstLoad());
    // The lock is read from a static member of the state service's class, not from the instance
    // built above. The interstitials take theirs the same way.
    bannerAdsService_ = std::make_unique<ads::BannerAdsService>(
        ads::BannerAndInterstitialStateService::IsBannerLocked(), parent.Ads().IBannerAds(),
        [](bool isBannerVisible) {
            analytics::AnalyticsEventInfo event("banner_visibility");
            event.Parameters.insert_or_assign("isBannerVisible", platform::json::Value(isBannerVisible));
            // Limits the visibility event to AppMetrica; the other analytics targets do not get
            // it.
            event.AnalyticsToSend = analytics::AnalyticsEventInfo::AppMetricaOnly();
            analytics::AnalyticsController::Instance().SendEvent(event);
        });
    // The three reward streams (portal, shaft and zone) are taken here and now, so the objects
    // behind them must be built before BindAds. The analytics sink is there since the constructor.
    interstitialAdsService_ = std::make_unique<ads::InterstitialAdsService>(
        ads::BannerAndInterstitialStateService::IsInterstitialLocked(), parent.Ads().IInterstitialAds(),
        ctx_.Portal().PortalActivationLogic().AfterRewardsStream(), *adsEvents_,
        ctx_.FieldPopups().ShaftActivationService().AfterRewarded(),
        ctx_.FieldPopups().ZoneUnlockService().AfterRewarded(), parent.GameServer().ConnectionChecker(),
        [this]() -> platform::task::Task<> {
            // When no controller can be made there is nothing to show and the task ends at once.
            // Otherwise the coroutine holds the controller until the popup has closed, and whoever
            // awaits the task waits just as long.
            if (auto popup = ctx_.Popups()
                                 .PopupController()
                                 .CreateController<ui::popup::commonpopups::NoInternetPopupController>()) {
                co_await popup->ShowAndAwaitClose();
            }
        });
}

}  // namespace tobrins::startup::game
