#include "startup/roots/GameContext.h"

#include "analytics/AnrAnalyticsBridge.h"
#include "analytics/AnrStateManager.h"
#include "analytics/TobrinsAdRevenueBridge.h"
#include "events/EventRatingService.h"
#include "events/EventsHistoryUtil.h"
#include "field/taps/OnEntityClickedActionService.h"
#include "field/view/EntityClickService.h"
#include "promotions/UserPaymentCriteriaCalculateService.h"
#include "ui/sound/AudioVibroEmitter.h"

#include <memory>
#include <utility>

#include "ads/AdQualityService.h"
#include "ads/BannerAdsService.h"
#include "ads/BannerAndInterstitialStateService.h"
#include "ads/BannerUiResizer.h"
#include "ads/IRewardedAdService.h"
#include "ads/InterstitialAdsService.h"
#include "ads/NoAdsService.h"
#include "balance/DailyJettonsInfoService.h"
#include "balance/FreeChestInfo.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/GemsInfoProvider.h"
#include "balance/MainEntityDamageAndHealthInfoProvider.h"
#include "balance/MysteryBarrelInfo.h"
#include "balance/WheelInfoService.h"
#include "events/EventMaxWorkerLevel.h"
#include "events/EventServiceHelper.h"
#include "events/EventsService.h"
#include "field/BaseTransition.h"
#include "field/CannonUiService.h"
#include "field/EntityDropService.h"
#include "field/EntityFilled.h"
#include "field/FreeWorkerSpawner.h"
#include "field/IActivationRequestService.h"
#include "field/LevelEventsService.h"
#include "field/LevelManager.h"
#include "field/MiningService.h"
#include "field/MysteryBarrelSpawner.h"
#include "field/PathfindingInfoService.h"
#include "field/PathfindingUnlockService.h"
#include "field/ShaftAutomateService.h"
#include "field/ShaftAutomationCardUpgradeNotificationService.h"
#include "field/ShaftLevelUpService.h"
#include "field/ShaftWorkService.h"
#include "field/WizardSpawner.h"
#include "field/ZonesService.h"
#include "field/view/BoosterEffectsService.h"
#include "field/view/CameraController.h"
#include "field/view/CameraScroll.h"
#include "field/view/CameraService.h"
#include "field/view/EntityColliderService.h"
#include "field/view/EntityDragService.h"
#include "field/view/EntityUiPresentation.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/EntityWorldPresentation.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/InputEventsService.h"
#include "field/view/LevelUpEffectService.h"
#include "field/view/MergeEffectService.h"
#include "field/view/MergeHighlightEffectService.h"
#include "field/view/WorldPositionAnimatedTransitionService.h"
#include "meta/cards/ICardsUnlockChecker.h"
#include "meta/downtime/DowntimeService.h"
#include "platform/engine/Application.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/MegaPromotionsViewService.h"
#include "promotions/PromotionDaysEventHandler.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsRuntimeMigrateService.h"
#include "promotions/PromotionsStartEventHandler.h"
#include "promotions/SpecialPromotionsController.h"
#include "server/CampaignManager.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressPopupManager.h"
#include "server/ResendService.h"
#include "server/ServerProfileManager.h"
#include "shop/AdventurePurchaseProcessor.h"
#include "shop/ChainPromotionPurchaseProcessor.h"
#include "shop/ConesPremiumPurchaseProcessor.h"
#include "shop/DelayedRewardsPromotionPurchaseProcessor.h"
#include "shop/JettonsShopPurchaseProcessor.h"
#include "shop/MultiContentPromotionPurchaseProcessor.h"
#include "shop/PiggyBankPurchaseProcessor.h"
#include "shop/PruvoIapManager.h"
#include "shop/RubyPromotionPurchaseProcessor.h"
#include "shop/ShopPurchaseProcessor.h"
#include "shop/SubscriptionPurchaseProcessor.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/FirstLoadInfo.h"
#include "startup/GameInfoLogger.h"
#include "startup/PlayerProgressIssueDebuggingService.h"
#include "startup/roots/LoadingScreenController.h"
#include "startup/roots/ProgressAndAuthPopups.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/StartupSequence.h"
#include "startup/roots/game/BannersModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "startup/roots/project/StartupChecksModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "state/ProgressHistoryService.h"
#include "state/PruvoSaveUserDataService.h"
#include "state/ServerRemoteConfigsUpdateHandler.h"
#include "state/UserDataContainer.h"
#include "ui/banners/BannerController.h"
#include "ui/common/EmitterController.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/RewardSystem.h"
#include "ui/root/PauseWindowController.h"
#include "ui/shop/PurchaseRewardPresenter.h"
#include "ui/window/WindowController.h"
#include "ui/window/WorldUIService.h"
#include "ui/window/gamehud/GameHudInitializer.h"
#include "ui/window/gamehud/GameHudInteractions.h"
#include "ui/window/resourceview/ResourceEmitterSender.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/RemoteActionsControlService.h"

namespace tobrins::startup {

namespace task = platform::task;

namespace {

const platform::log::FeatureLog& GameContextStartLog() {
    static const platform::log::FeatureLog log("GameContext");
    return log;
}

}  // namespace

void GameContext::Start() {
    startRoutine_ = StartRoutine();
}

task::Task<> GameContext::StartRoutine() {
    BuildStartSequence();
    try {
        co_await startSequence_->Run();
    } catch (...) {
        // The step and its failure are in the log already.
        if (settings_.ExitCodeOnFailure.has_value()) {
            GameContextStartLog().Error("The game scene could not start; the game quits");
            platform::engine::Application::Quit(*settings_.ExitCodeOnFailure);
        }
    }
}

void GameContext::BuildStartSequence() {
    startSequence_ = std::make_unique<StartupSequence>("GameContext");
    startSequence_->Call("Link", [this] { Link(); })
        .Call("InitializeBindings", [this] { InitializeBindings(); })
        .Call("ReloadService.SetLateDependencies",
              [this] {
                  Parent().Reload().ReloadService().SetLateDependencies(Balance().levelManager_.get());
                  Parent().Reload().ReloadService().SetWindowController(Windows().windowController_.get());
                  lateDependenciesSet_ = true;
              })
        .Call("ProgressAndAuthManager.SetLateDependencies",
              [this] {
                  progressAndAuthPopups_ =
                      std::make_unique<ProgressAndAuthPopups>(Popups().PopupController());
                  parent_->Accounts().ProgressAndAuthManager().SetLateDependencies(
                      progressAndAuthPopups_.get());
              })
        .Call("PlayerProgressIssueDebuggingService.SetLateDependencies",
              [this] {
                  Parent().Platform().PlayerProgressIssueDebuggingService().SetLateDependencies(
                      Mining().PruvoSaveUserDataService().ForceSaveAllTrigger());
              })
        .Call("ServerProfileManager.Subscribe", [this] { SubscribeServerProfileSavePoints(); })
        // A server update of the promotion configs drops the saved offers it took away.
        .Call("ServerRemoteConfigsUpdateHandler.SetLateDependencies",
              [this] {
                  Parent().RemoteConfig().ServerRemoteConfigsUpdateHandler().SetLateDependencies(
                      &Promotions().PromotionsRuntimeMigrateService());
                  promotionsMigrationHandedOut_ = true;
              })
        .Await("AddressablesService.LoadBundles",
               [this] {
                   return StartupSequence::Outliving(Parent().Content().AddressablesService().LoadBundles());
               })
        .Call("ResourceEmitterSender.Initialize", [this] { Drag().ResourceEmitterSender().Initialize(); })
        .Call("EmitterController.Initialize", [this] { Drag().EmitterController().Initialize(); })
        // The HUD's clicks are heard before anything can be clicked.
        .Call("GameHudInteractions.Initialize", [this] { ResourceBars().gameHudInteractions_->Initialize(); })
        .Call("WindowController.Initialize", [this] { Windows().WindowController().Initialize(); })
        .Call("EventServiceHelper.Initialize", [this] { Level().EventServiceHelper().Initialize(); })
        .Call("EventMaxWorkerLevel.Initialize",
              [this] {
                  if (Level().eventMaxWorkerLevel_ != nullptr) {
                      Level().eventMaxWorkerLevel_->Initialize();
                  }
              })
        .Call("RewardSystem.Initialize",
              [this] {
                  Rewards().RewardSystem().Initialize(
                      Parent().Content().AddressablesService().SpriteProvider(),
                      Parent().Content().AddressablesService().UIViewTemplates());
                  Drag().RewardViewCreator() = ui::popup::rewards::RewardViewCreator(
                      Parent().Content().AddressablesService().UIViewTemplates(),
                      Parent().Content().AddressablesService().SpriteProvider(), &Field().CardInfoProvider());
              })
        .Call("UserPaymentCriteriaCalculateService.Initialize",
              [this] { Purchases().UserPaymentCriteriaCalculateService().Initialize(); })
        // The game's purchase manager takes the store layer's delivered purchases from here on; they
        // are worked off once the level has loaded.
        .Call("IRewardedAdService.Initialize", [this] { Mining().IRewardedAdService().Initialize(); })
        .Call("IAdQualityService.Initialize", [this] { Ads().AdQualityService().Initialize(); })
        // The no-ads flag follows a period that ends by itself from here on.
        .Call("NoAdsService.Initialize", [this] { Level().noAdsService_->Initialize(); })
        .Call("PruvoIapManager.Initialize", [this] { Purchases().PruvoIapManager().Initialize(); })
        .Call("BannerController.Initialize", [this] { Banners().bannerController_->Initialize(); })
        .Call("UIUnlockService.Initialize", [this] { Windows().UIUnlockService().Initialize(); })
        .Call("WorldUIService.Initialize", [this] { Windows().WorldUIService().Initialize(); })
        .Call("EntityDamageAndHealthInfoProvider.Initialize",
              [this] { Field().EntityDamageAndHealthInfoProvider().Initialize(); })
        .Call("GameInfoLogger.Initialize", [this] { Level().GameInfoLogger().Initialize(); })
        .Call("EventRatingService.Initialize", [this] { ResourceBars().eventRatingService_->Initialize(); })
        .Call("FreeChestInfo.Initialize", [this] { Mining().FreeChestInfo().Initialize(); })
        // The mega popup's openers listen before any mega promotion can start.
        .Call("MegaPromotionsViewService.Initialize",
              [this] { Promotions().MegaPromotionsViewService().Initialize(); })
        .Call("ShaftAutomateService.Initialize", [this] { Level().ShaftAutomateService().Initialize(); })
        .Call("IActivationRequestService.Initialize",
              [this] { Mining().IActivationRequestService().Initialize(); })
        .Call("ShaftLevelUpService.Initialize", [this] { Level().ShaftLevelUpService().Initialize(); })
        .Call("WheelInfoService.Initialize", [this] { Balance().WheelInfoService().Initialize(); })
        .Call("DailyJettonsInfoService.Initialize",
              [this] { Field().DailyJettonsInfoService().Initialize(); })
        // The controller migrates the saved promotions first; every promotion kind listens before
        // the trigger sources start.
        .Call("PromotionsController.Initialize", [this] { Promotions().PromotionsController().Initialize(); })
        .Call("PromotionDaysEventHandler.Initialize",
              [this] { Promotions().PromotionDaysEventHandler().Initialize(); })
        .Call("SpecialPromotionsController.Initialize",
              [this] { Promotions().SpecialPromotionsController().Initialize(); })
        .Call("MegaPromotionsController.Initialize",
              [this] { Promotions().MegaPromotionsController().Initialize(); })
        .Call("PromotionsStartEventHandler.Initialize",
              [this] { Promotions().PromotionsStartEventHandler().Initialize(); })
        .Call("PathfindingInfoService.Initialize", [this] { Field().PathfindingInfoService().Initialize(); })
        .Call("PathfindingUnlockService.Initialize",
              [this] { Level().PathfindingUnlockService().Initialize(); })
        .Call("PruvoSaveUserDataService.Initialize",
              [this] { Mining().PruvoSaveUserDataService().Initialize(); })
        .Call("DowntimeService.Initialize", [this] { Level().DowntimeService().Initialize(); })
        .Call("PauseWindowController.Initialize", [this] { Field().PauseWindowController().Initialize(); })
        .Call("ZonesService.Initialize", [this] { Field().ZonesService().Initialize(); })
        // Before the level loads: the event kind unlocks when the level's zones are first built.
        .Call("ICardsUnlockChecker.Initialize", [this] { Field().ICardsUnlockChecker().Initialize(); })
        .Call("LevelEventsService.Initialize", [this] { Mining().LevelEventsService().Initialize(); })
        .Call("CannonUiService.Initialize", [this] { Level().CannonUiService().Initialize(); })
        .Call("BaseTransition.Initialize", [this] { Balance().BaseTransition().Initialize(); })
        .Call("EntityFilled.Initialize", [this] { Mining().EntityFilled().Initialize(); })
        .Call("FreeTimeAccelerationInfo.Initialize",
              [this] { Balance().FreeTimeAccelerationInfo().Initialize(); })
        .Call("FreeWorkerSpawner.Initialize", [this] { Level().FreeWorkerSpawner().Initialize(); })
        .Call("ProgressHistoryService.Initialize", [this] { Level().ProgressHistoryService().Initialize(); })
        // The lock before the banner and the interstitials that obey it.
        .Call("BannerAndInterstitialStateService.Initialize",
              [this] { Ads().BannerAndInterstitialStateService().Initialize(); })
        .Call("BannerAdsService.Initialize", [this] { Ads().BannerAdsService().Initialize(); })
        .Call("BannerUiResizer.Initialize", [this] { Camera().BannerUiResizer().Initialize(); })
        .Call("InterstitialAdsService.Initialize", [this] { Ads().InterstitialAdsService().Initialize(); })
        .Call("GemsInfoProvider.Initialize", [this] { Field().GemsInfoProvider().Initialize(); })
        // Each processor registers with the purchase manager under its name.
        .Call("JettonsShopPurchaseProcessor.Initialize",
              [this] { Purchases().JettonsShopPurchaseProcessor().Initialize(); })
        .Call("ShopPurchaseProcessor.Initialize",
              [this] { Purchases().ShopPurchaseProcessor().Initialize(); })
        .Call("PurchaseRewardPresenter.Initialize",
              [this] { Purchases().PurchaseRewardPresenter().Initialize(); })
        .Call("ConesPremiumPurchaseProcessor.Initialize",
              [this] { Purchases().ConesPremiumPurchaseProcessor().Initialize(); })
        .Call("SubscriptionPurchaseProcessor.Initialize",
              [this] { Purchases().SubscriptionPurchaseProcessor().Initialize(); })
        .Call("PiggyBankPurchaseProcessor.Initialize",
              [this] { Purchases().PiggyBankPurchaseProcessor().Initialize(); })
        .Call("ChainPromotionPurchaseProcessor.Initialize",
              [this] { Purchases().ChainPromotionPurchaseProcessor().Initialize(); })
        .Call("DelayedRewardsPromotionPurchaseProcessor.Initialize",
              [this] { Purchases().DelayedRewardsPromotionPurchaseProcessor().Initialize(); })
        .Call("RubyPromotionPurchaseProcessor.Initialize",
              [this] { Purchases().RubyPromotionPurchaseProcessor().Initialize(); })
        .Call("MultiContentPromotionPurchaseProcessor.Initialize",
              [this] { Purchases().MultiContentPromotionPurchaseProcessor().Initialize(); })
        .Call("AdventurePurchaseProcessor.Initialize",
              [this] { Purchases().AdventurePurchaseProcessor().Initialize(); })
        .Call("EventsHistoryUtil.Initialize", [this] { Mining().EventsHistoryUtil().Initialize(); })
        .Call("WizardSpawner.Initialize", [this] { Level().WizardSpawner().Initialize(); })
        .Call("EntityUiPresentation.Initialize",
              [this] { EntityViews().EntityUiPresentation().Initialize(); })
        .Call("EntityWorldPresentation.Initialize",
              [this] { Presentations().EntityWorldPresentation().Initialize(); })
        .Call("EntityWorldViewSpawner.Initialize",
              [this] { EntityViews().EntityWorldViewSpawner().Initialize(); })
        .Call("EntityUiViewSpawner.Initialize", [this] { EntityViews().EntityUiViewSpawner().Initialize(); })
        .Call("ShaftWorkService.Initialize", [this] { Level().ShaftWorkService().Initialize(); })
        .Call("MiningService.Initialize", [this] { Mining().MiningService().Initialize(); })
        .Call("AnrStateManager.Initialize", [this] { Analytics().anrStateManager_->Initialize(); })
        .Call("AnrAnalyticsBridge.Initialize", [this] { Analytics().anrAnalyticsBridge_->Initialize(); })
        .Call("TobrinsAdRevenueBridge.Initialize",
              [this] { Analytics().tobrinsAdRevenueBridge_->Initialize(); })
        // The camera frames the level as it loads; touches are routed from then on.
        .Call("CameraService.Initialize", [this] { Camera().CameraService().Initialize(); })
        .Call("CameraController.Initialize", [this] { Camera().CameraController().Initialize(); })
        .Call("WorldPositionAnimatedTransitionService.Initialize",
              [this] { Drag().WorldPositionAnimatedTransitionService().Initialize(); })
        .Call("EntityColliderService.Initialize", [this] { Camera().EntityColliderService().Initialize(); })
        // The drop is the first listener of the drag's end: every later one sees the field after it.
        .Call("EntityDropService.Initialize", [this] { Drag().EntityDropService().Initialize(); })
        .Call("EntityDragService.Initialize", [this] { Drag().EntityDragService().Initialize(); })
        .Call("EntityClickService.Initialize", [this] { Portal().EntityClickService().Initialize(); })
        .Call("OnEntityClickedActionService.Initialize",
              [this] { Portal().OnEntityClickedActionService().Initialize(); })
        .Call("InputEventsService.Initialize", [this] { Camera().InputEventsService().Initialize(); })
        // The drag's effects listen after the drop, so they see the field after it.
        .Call("MergeHighlightEffectService.Initialize",
              [this] { Drag().MergeHighlightEffectService().Initialize(); })
        .Call("BoosterEffectsService.Initialize", [this] { Drag().BoosterEffectsService().Initialize(); })
        .Call("MergeEffectService.Initialize", [this] { Drag().MergeEffectService().Initialize(); })
        .Call("LevelUpEffectService.Initialize", [this] { Drag().LevelUpEffectService().Initialize(); })
        // Before the level's views arrive: the tobrins' strikes sound from their first view on.
        .Call("AudioVibroEmitter.Initialize", [this] { Portal().AudioVibroEmitter().Initialize(); })
        .Call("CampaignManager.Initialize", [this] { Level().CampaignManager().Initialize(); })
        .Await("RemoveProgressPopupManager.TryShowCancelRemovePopup",
               [this] { return Level().RemoveProgressPopupManager().TryShowCancelRemovePopup(); })
        .Await("LevelManager.Initialize", [this] { return LoadLevel(); })
        .Await("GameHudInitializer.Initialize", [this] { return Hud().GameHudInitializer().Initialize(); })
        // The scene is ready with its HUD in place, not while it still comes in.
        .Await("The HUD's windows opened",
               [this] {
                   return task::WaitUntil(
                       [this] { return !Windows().WindowController().IsAnyWindowOpening(); },
                       GetCancellationTokenOnDestroy());
               })
        .Call("CameraScroll.Initialize", [this] { Camera().CameraScroll().Initialize(); })
        .Call("MysteryBarrelInfo.Initialize", [this] { Mining().MysteryBarrelInfo().Initialize(); })
        .Call("MysteryBarrelSpawner.Initialize", [this] { Mining().MysteryBarrelSpawner().Initialize(); })
        // With the level and the HUD up: a subscription that lapsed or renewed meanwhile is settled.
        .Call("VIPSubscriptionService.Initialize",
              [this] { Banners().VIPSubscriptionService().Initialize(Promotions().PromotionsController()); })
        .Call("ShaftAutomationCardUpgradeNotificationService.Initialize",
              [this] { Mining().ShaftAutomationCardUpgradeNotificationService().Initialize(); })
        .Await("Next frame", [this] { return task::NextFrame(GetCancellationTokenOnDestroy()); })
        .Call("OnGameInitialized", [this] { OnGameInitialized(); })
        .Call("RemoteActionsControlService.Initialize",
              [this] { Parent().StartupChecks().RemoteActionsControlService().Initialize(); })
        // Last: a purchase paid while the player was away is paid out into the loaded level.
        .Call("PruvoIapManager.StartProcessPendingPurchases",
              [this] { Purchases().PruvoIapManager().StartProcessPendingPurchases(); })
        .Call("Start ticking", [this] { isInitialized_ = true; });
}

void GameContext::SubscribeServerProfileSavePoints() {
    // The save points of this scene's services that exist so far; each reaching one sends the
    // server copy of the save.
    const auto point = [](auto stream) {
        return stream.Select([](const auto&) { return platform::reactive::Unit{}; });
    };
    // Collected keys count for the event's rating: the server copy follows them while there are any.
    userdata::IUserDataProxy<userdata::KeyResource>& keys =
        Parent().Records().IKeyResourceProvider().KeyResource();
    Parent().Accounts().ServerProfileManager().Subscribe({
        point(Balance().LevelManager().FirstEnterStream()),
        point(Field().ZonesService().ZoneUnlocked()),
        Parent().Events().EventsService().AfterClaimStream(),
        Level().ProgressHistoryService().ChangeStream(),
        keys.ReadOnly().RedrawStream().Where(
            [&keys](platform::reactive::Unit) { return keys.ReadOnly().Value() > 0; }),
        Parent().StartupChecks().RemoteActionsControlService().CommandsCompleted(),
        point(Purchases().ShopPurchaseProcessor().PurchasedStream()),
        point(Purchases().PruvoIapManager().AddSuccessTransactionStream()),
    });
    serverProfileSubscribed_ = true;
}

task::Task<> GameContext::LoadLevel() {
    // The level manager reads the first-enter flags before its first wait, so they may be cleared
    // while it loads; the load is awaited after.
    task::Task<> load = Balance().LevelManager().Initialize(nullptr);
    ClearFirstEnterFlags();
    co_await std::move(load);
}

void GameContext::ClearFirstEnterFlags() {
    // The mode's record first: each write marks its record for the next save.
    Parent().Records().UserDataContainer().FirstEnter().ReadWrite().IsFirstEnter = false;
    Parent().Records().GlobalUserDataContainer().FirstEnterData().ReadWrite().IsFirstEnter = false;
}

void GameContext::OnGameInitialized() {
    // Only the first scene's readiness changes it: setting an equal value notifies nobody.
    const bool firstLoad = Parent().Platform().FirstLoadInfo().IsFirstLoad().Value();
    Parent().Platform().FirstLoadInfo().IsFirstLoad().SetValue(false);
    if (firstLoad) {
        Parent().Reload().LoadingScreenController().HideFirstLoadScreen();
        Parent().Accounts().ResendService().AfterFirstLoad();
        Camera().CameraController().AfterFirstLoad();
    } else {
        Parent().Reload().LoadingScreenController().HideReloadScreen();
    }
    EntityViews().EntityUiPresentation().OnLevelLoaded();
    Portal().AudioVibroEmitter().PlayMainTheme();
    Parent().Reload().ReloadService().OnGameInitializationComplete();
    GameContextStartLog().Log("The game scene is ready");
    EnterAvailableEventIfUnattended();
}

void GameContext::EnterAvailableEventIfUnattended() {
    if (!Parent().EntersAvailableEvent() || !events::EventsService::IsMainMode()) {
        return;
    }
    unattendedEventEntry_.Add(Parent().Events().EventsService().EventStateUpdatedStream().Subscribe(
        [this](events::EventState state) {
            events::EventsService& events = Parent().Events().EventsService();
            // Once in the run, as the notification opener enters at most once.
            if (state != events::EventState::ReadyToPlay || !events.IsOpenLoading() ||
                Parent().Reload().ReloadService().IsReloading()) {
                return;
            }
            events.SetIsOpenLoading(false);
            GameContextStartLog().Log("Nobody plays this run: it enters the live event {}",
                                      events.AvailableEventId());
            events.RunEvent(events.AvailableEventId(), events.AvailableEventType());
        }));
}

}  // namespace tobrins::startup
