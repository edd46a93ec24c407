/*
 * Describes the start of the scene as one chain of named steps on a StartupSequence, running from
 * the resource emitters and the tutorial through rewards, ads, analytics, promotions, purchases
 * and entity views to the daily tasks clock. A step is a label and a lambda that fetches its
 * service from one of the context's parts and starts it. The parts share no data through the
 * chain; what links them is position, since a service that listens has to be placed ahead of the
 * one whose signals it needs. Most steps are a single call, while the worker level step tests for
 * null and the reward step also builds the reward view creator.
 */
#include "startup/roots/GameContext.h"

#include "startup/roots/game/MultiContentPromotionViewsModule.h"
#include "startup/roots/game/NotificationsModule.h"
#include "startup/roots/game/OfferwallModule.h"
#include "startup/roots/game/PiggyBankAndGiftsModule.h"
#include "startup/roots/game/PromotionOfferEventsModule.h"

#include <memory>
#include <utility>

#include "ads/AdQualityService.h"
#include "ads/BannerAdsService.h"
#include "ads/BannerAndInterstitialStateService.h"
#include "ads/BannerUiResizer.h"
#include "ads/IRewardedAdService.h"
#include "ads/InterstitialAdsService.h"
#include "ads/NoAdsService.h"
#include "adventure/AdventureService.h"
#include "analytics/AnrAnalyticsBridge.h"
#include "analytics/AnrStateManager.h"
#include "analytics/TobrinsAdRevenueBridge.h"
#include "balance/DailyJettonsInfoService.h"
#include "balance/FreeChestInfo.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/GemsInfoProvider.h"
#include "balance/MainEntityDamageAndHealthInfoProvider.h"
#include "balance/WheelInfoService.h"
#include "events/EventMaxWorkerLevel.h"
#include "events/EventRatingService.h"
#include "events/EventServiceHelper.h"
#include "events/EventsHistoryUtil.h"
#include "field/BaseTransition.h"
#include "field/CannonUiService.h"
#include "field/EntityDropService.h"
#include "field/EntityFilled.h"
#include "field/FreeWorkerSpawner.h"
#include "field/IActivationRequestService.h"
#include "field/LevelEventsService.h"
#include "field/MiningService.h"
#include "field/PathfindingInfoService.h"
#include "field/PathfindingUnlockService.h"
#include "field/ShaftAutomateService.h"
#include "field/ShaftLevelUpService.h"
#include "field/ShaftWorkService.h"
#include "field/SurpriseRewardsActivationService.h"
#include "field/WizardSpawner.h"
#include "field/ZonesService.h"
#include "field/taps/OnEntityClickedActionService.h"
#include "field/view/BoosterEffectsService.h"
#include "field/view/CameraController.h"
#include "field/view/CameraService.h"
#include "field/view/EntityClickService.h"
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
#include "meta/rateus/RateUsService.h"
#include "meta/surprise/SurpriseRewardsService.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/MegaPromotionsViewService.h"
#include "promotions/PromotionChainsController.h"
#include "promotions/PromotionDaysEventHandler.h"
#include "promotions/PromotionMultiContentController.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsStartEventHandler.h"
#include "promotions/SpecialPromotionsController.h"
#include "promotions/UserPaymentCriteriaCalculateService.h"
#include "server/CampaignManager.h"
#include "shop/AdventurePurchaseProcessor.h"
#include "shop/ChainPromotionPurchaseProcessor.h"
#include "shop/ConesPremiumPurchaseProcessor.h"
#include "shop/DelayedRewardsPromotionPurchaseProcessor.h"
#include "shop/IAPRestoreService.h"
#include "shop/JettonsShopPurchaseProcessor.h"
#include "shop/MultiContentPromotionPurchaseProcessor.h"
#include "shop/PiggyBankPurchaseProcessor.h"
#include "shop/PromotionsPurchaseProcessor.h"
#include "shop/PruvoIapManager.h"
#include "shop/RubyPromotionPurchaseProcessor.h"
#include "shop/ShopPurchaseProcessor.h"
#include "shop/SubscriptionPurchaseProcessor.h"
#include "startup/GameInfoLogger.h"
#include "startup/roots/LoadingScreenController.h"
#include "startup/roots/ProgressAndAuthPopups.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/StartupSequence.h"
#include "startup/roots/game/BannersModule.h"
#include "startup/roots/game/ConesModule.h"
#include "startup/roots/game/DelayedAndRubyPromotionsModule.h"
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
#include "state/ProgressHistoryService.h"
#include "state/PruvoSaveUserDataService.h"
#include "tutorial/TutorialService.h"
#include "tutorial/runtime/TutorialActivityService.h"
#include "ui/banners/BannerController.h"
#include "ui/common/EmitterController.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/promotions/PromotionsViewService.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/RewardSystem.h"
#include "ui/root/PauseWindowController.h"
#include "ui/shop/PromotionsPurchasePresenter.h"
#include "ui/shop/PurchaseRewardPresenter.h"
#include "ui/sound/AudioVibroEmitter.h"
#include "ui/window/WindowController.h"
#include "ui/window/WorldUIService.h"
#include "ui/window/gamehud/GameHudInteractions.h"
#include "ui/window/gamehud/MarkersNotificationsService.h"
#include "ui/window/gamehud/SurpriseNotificationManager.h"
#include "ui/window/resourceview/ResourceEmitterSender.h"

namespace tobrins::startup {

// The scene services' own start, in one order: each listens before the ones that may call on it
// start, and nothing between these calls is awaited.
void GameContext::InitializeSceneServices(StartupSequence& sequence) {
    // The lambdas capture the context alone and fetch their service when they run, so the context
    // must outlive the sequence, and each service must exist by the time of its step. The label is
    // free text, separate from the call: "Cones.Initialize" runs InitializeCones, and
    // "MailUIService.Initialize" runs InitializeMail. When a step is renamed or moved, change
    // label and lambda together. Some features are split over distant steps: the daily tasks are
    // set up midway and their clock starts at the end, and the ruby promotion controller starts
    // after its purchase processor. Moving one half means checking the other.
    sequence.Call("ResourceEmitterSender.Initialize", [this] { Drag().ResourceEmitterSender().Initialize(); })
        .Call("EmitterController.Initialize", [this] { Drag().EmitterController().Initialize(); })
        // The gate listens before the sequences are built; it switches them on once the level and
        // the resource window are ready.
        .Call("TutorialActivityService.Initialize",
              [this] { Tutorial().TutorialActivityService().Initialize(); })
        // The hands and bubbles are pooled before a sequence can take one.
        .Call("TutorialProviderPool.Initialize", [this] { Tutorial().InitializeProviderPool(); })
        .Call("TutorialService.Initialize", [this] { Field().TutorialService().Initialize(); })
        // The HUD's clicks are heard before anything can be clicked.
        .Call("GameHudInteractions.Initialize", [this] { ResourceBars().gameHudInteractions_->Initialize(); })
        .Call("WindowController.Initialize", [this] { Windows().WindowController().Initialize(); })
        .Call("EventServiceHelper.Initialize", [this] { Level().EventServiceHelper().Initialize(); })
        .Call("EventMaxWorkerLevel.Initialize",
              [this] {
                  // The event worker level is optional, so the step stays in the chain in every
                  // case and does nothing when the member is null. The test is made when the step
                  // runs, not when the chain is written down. Other steps that reach straight into
                  // a member, such as noAdsService_, eventRatingService_ and bannerController_,
                  // have no such test and rely on the member being set beforehand.
                  if (Level().eventMaxWorkerLevel_ != nullptr) {
                      // Reached only with a non-null member, so the step needs no separate flag to
                      // tell whether this scene has an event worker level.
                      Level().eventMaxWorkerLevel_->Initialize();
                  }
              })
        .Call("RewardSystem.Initialize",
              [this] {
                  // Completes what BindRewards constructed: the sprites and the view templates
                  // belong to the parent's content, so the addressables service must be able to
                  // supply both by now. The step stands ahead of the purchase manager and the
                  // purchase processors, so the reward system has its views before those are
                  // started. The sprite provider is the first argument here, while the creator
                  // built next takes the templates first.
                  Rewards().RewardSystem().Initialize(
                      Parent().Content().AddressablesService().SpriteProvider(),
                      Parent().Content().AddressablesService().UIViewTemplates());
                  // Assigns a new creator over the one the drag part already holds, in place of
                  // making a separate object. Code that refers to that creator sees the new
                  // contents afterwards, whereas a copy taken before this step would keep the old
                  // ones. It needs the same templates and sprites as the reward system, which is
                  // why both are set up in one step. The card provider is passed as a plain
                  // pointer, so it is not owned by the creator and has to outlive it.
                  Drag().RewardViewCreator() = ui::popup::rewards::RewardViewCreator(
                      Parent().Content().AddressablesService().UIViewTemplates(),
                      Parent().Content().AddressablesService().SpriteProvider(), &Field().CardInfoProvider());
              })
        .Call("UserPaymentCriteriaCalculateService.Initialize",
              [this] { Purchases().UserPaymentCriteriaCalculateService().Initialize(); })
        // The cones: the drop timers, the gaps, the line manager (which starts on its own, not
        // awaited) and the view data.
        .Call("Cones.Initialize", [this] { Cones().InitializeCones(); })
        // The game's purchase manager takes the store layer's delivered purchases from here on; they
        // are worked off once the level has loaded.
        .Call("IRewardedAdService.Initialize", [this] { Mining().IRewardedAdService().Initialize(); })
        .Call("IAdQualityService.Initialize", [this] { Ads().AdQualityService().Initialize(); })
        // The no-ads flag follows a period that ends by itself from here on.
        .Call("NoAdsService.Initialize", [this] { Level().noAdsService_->Initialize(); })
        .Call("PruvoIapManager.Initialize", [this] { Purchases().PruvoIapManager().Initialize(); })
        .Call("IAPRestoreService.Initialize", [this] { Purchases().IAPRestoreService().Initialize(); })
        .Call("BannerController.Initialize", [this] { Banners().bannerController_->Initialize(); })
        .Call("FPSEventsLoader.Initialize", [this] { AnalyticsEvents().InitializeFPSEventsLoader(); })
        .Call("RateUsAndSurpriseEvents.Initialize",
              [this] { AnalyticsEvents().InitializeRateUsAndSurpriseEvents(); })
        .Call("MegaPromotionEvents.Initialize",
              [this] { PromotionOfferEvents().InitializeMegaPromotionEvents(); })
        .Call("TutorialEvents.Initialize", [this] { AnalyticsEvents().InitializeTutorialEvents(); })
        .Call("WheelEvent.Initialize", [this] { AnalyticsEvents().InitializeWheelEvent(); })
        .Call("SessionEvents.Initialize", [this] { AnalyticsEvents().InitializeSessionEvents(); })
        .Call("MailEvents.Initialize", [this] { Mail().InitializeMailEvents(); })
        .Call("ObjectEvents.Initialize", [this] { AnalyticsEvents().InitializeObjectEvents(); })
        .Call("CardEvents.Initialize", [this] { AnalyticsEvents().InitializeCardEvents(); })
        .Call("ChestEvents.Initialize", [this] { AnalyticsEvents().InitializeChestEvents(); })
        .Call("ConesEvents.Initialize", [this] { AnalyticsEvents().InitializeConesEvents(); })
        .Call("ShopAnalytics.Initialize", [this] { AnalyticsEvents().InitializeShopAnalytics(); })
        .Call("EventEvents.Initialize", [this] { AnalyticsEvents().InitializeEventEvents(); })
        .Call("MarketingEvents.Initialize", [this] { AnalyticsEvents().InitializeMarketingEvents(); })
        .Call("GiftEvents.Initialize", [this] { AnalyticsEvents().InitializeGiftEvents(); })
        .Call("JettonsShopEvents.Initialize", [this] { AnalyticsEvents().InitializeJettonsShopEvents(); })
        .Call("AuthorizationEventsFromUI.Initialize",
              [this] { AnalyticsEvents().InitializeAuthorizationEventsFromUI(); })
        .Call("ErrorLogEvents.Initialize", [this] { AnalyticsEvents().InitializeErrorLogEvents(); })
        .Call("MiniGameEvents.Initialize", [this] { AnalyticsEvents().InitializeMiniGameEvents(); })
        .Call("VersionEvents.Initialize", [this] { AnalyticsEvents().InitializeVersionEvents(); })
        .Call("ResourceEvents.Initialize", [this] { AnalyticsEvents().InitializeResourceEvents(); })
        .Call("SpaceUsageEvents.Initialize", [this] { AnalyticsEvents().InitializeSpaceUsageEvents(); })
        .Call("UIUnlockService.Initialize", [this] { Windows().UIUnlockService().Initialize(); })
        .Call("WorldUIService.Initialize", [this] { Windows().WorldUIService().Initialize(); })
        .Call("EntityDamageAndHealthInfoProvider.Initialize",
              [this] { Field().EntityDamageAndHealthInfoProvider().Initialize(); })
        .Call("GameInfoLogger.Initialize", [this] { Level().GameInfoLogger().Initialize(); })
        .Call("EventRatingService.Initialize", [this] { ResourceBars().eventRatingService_->Initialize(); })
        .Call("FreeChestInfo.Initialize", [this] { Mining().FreeChestInfo().Initialize(); })
        // The offers' popups open from the first activation on.
        .Call("PromotionsViewService.Initialize", [this] { Banners().PromotionsViewService().Initialize(); })
        // The mega popup's openers listen before any mega promotion can start.
        .Call("MegaPromotionsViewService.Initialize",
              [this] { Promotions().MegaPromotionsViewService().Initialize(); })
        .Call("MultiContentPromotionViewService.Initialize",
              [this] { MultiContentPromotionViews().Initialize(); })
        .Call("ShaftAutomateService.Initialize", [this] { Level().ShaftAutomateService().Initialize(); })
        .Call("IActivationRequestService.Initialize",
              [this] { Mining().IActivationRequestService().Initialize(); })
        .Call("ShaftLevelUpService.Initialize", [this] { Level().ShaftLevelUpService().Initialize(); })
        .Call("WheelInfoService.Initialize", [this] { Balance().WheelInfoService().Initialize(); })
        .Call("MailUIService.Initialize", [this] { Mail().InitializeMail(); })
        .Call("DailyJettonsInfoService.Initialize",
              [this] { Field().DailyJettonsInfoService().Initialize(); })
        // The controller migrates the saved promotions first; every promotion kind listens before
        // the trigger sources start.
        .Call("PromotionsController.Initialize", [this] { Promotions().PromotionsController().Initialize(); })
        .Call("PromotionDaysEventHandler.Initialize",
              [this] { Promotions().PromotionDaysEventHandler().Initialize(); })
        .Call("SpecialPromotionsController.Initialize",
              [this] { Promotions().SpecialPromotionsController().Initialize(); })
        .Call("PromotionDelayedRewardsController.Initialize",
              [this] { DelayedAndRubyPromotions().InitializeDelayedRewards(); })
        .Call("PromotionMultiContentController.Initialize",
              [this] { PromotionChains().PromotionMultiContentController().Initialize(); })
        .Call("MegaPromotionsController.Initialize",
              [this] { Promotions().MegaPromotionsController().Initialize(); })
        .Call("PromotionChainsController.Initialize",
              [this] { PromotionChains().PromotionChainsController().Initialize(); })
        .Call("PromotionsStartEventHandler.Initialize",
              [this] { Promotions().PromotionsStartEventHandler().Initialize(); })
        .Call("GiftController.Initialize", [this] { PiggyBankAndGifts().InitializeGiftController(); })
        .Call("PathfindingInfoService.Initialize", [this] { Field().PathfindingInfoService().Initialize(); })
        .Call("PathfindingUnlockService.Initialize",
              [this] { Level().PathfindingUnlockService().Initialize(); })
        .Call("PruvoSaveUserDataService.Initialize",
              [this] { Mining().PruvoSaveUserDataService().Initialize(); })
        .Call("DowntimeService.Initialize", [this] { Level().DowntimeService().Initialize(); })
        .Call("PauseWindowController.Initialize", [this] { Field().PauseWindowController().Initialize(); })
        .Call("ZonesService.Initialize", [this] { Field().ZonesService().Initialize(); })
        .Call("MagicLevelEvents.Initialize", [this] { AnalyticsEvents().InitializeMagicLevelEvents(); })
        // Before the level loads, so that it sees the level's gates and portal being added.
        .Call("LevelEvents.Initialize", [this] { AnalyticsEvents().InitializeLevelEvents(); })
        .Call("MysteryPagesEvents.Initialize", [this] { AnalyticsEvents().InitializeMysteryPagesEvents(); })
        .Call("OfferwallEvents.Initialize", [this] { Offerwalls().InitializeOfferwallEvents(); })
        // Before the level loads: the event kind unlocks when the level's zones are first built.
        .Call("ICardsUnlockChecker.Initialize", [this] { Field().ICardsUnlockChecker().Initialize(); })
        .Call("LevelEventsService.Initialize", [this] { Mining().LevelEventsService().Initialize(); })
        .Call("CannonUiService.Initialize", [this] { Level().CannonUiService().Initialize(); })
        .Call("BaseTransition.Initialize", [this] { Balance().BaseTransition().Initialize(); })
        .Call("EntityFilled.Initialize", [this] { Mining().EntityFilled().Initialize(); })
        .Call("FreeTimeAccelerationInfo.Initialize",
              [this] { Balance().FreeTimeAccelerationInfo().Initialize(); })
        .Call("FreeWorkerSpawner.Initialize", [this] { Level().FreeWorkerSpawner().Initialize(); })
        .Call("MarkersNotificationsService.Initialize",
              [this] { Hud().MarkersNotificationsService().Initialize(); })
        .Call("ProgressHistoryService.Initialize", [this] { Level().ProgressHistoryService().Initialize(); })
        // The lock before the banner and the interstitials that obey it.
        .Call("BannerAndInterstitialStateService.Initialize",
              [this] { Ads().BannerAndInterstitialStateService().Initialize(); })
        .Call("BannerAdsService.Initialize", [this] { Ads().BannerAdsService().Initialize(); })
        .Call("BannerUiResizer.Initialize", [this] { Camera().BannerUiResizer().Initialize(); })
        .Call("InterstitialAdsService.Initialize", [this] { Ads().InterstitialAdsService().Initialize(); })
        // The unlock gate, the hammer rewards, the tasks and their save points; the clock comes last.
        .Call("DailyTasks.Initialize", [this] { DailyTasks().InitializeDailyTasks(); })
        .Call("NonConsecutivePlayDaysEvents.Initialize",
              [this] { AnalyticsEvents().InitializePlayDaysEvents(); })
        .Call("RubyPromotionEvents.Initialize",
              [this] { PromotionOfferEvents().InitializeRubyPromotionEvents(); })
        .Call("GemsInfoProvider.Initialize", [this] { Field().GemsInfoProvider().Initialize(); })
        // Each processor registers with the purchase manager under its name.
        .Call("JettonsShopPurchaseProcessor.Initialize",
              [this] { Purchases().JettonsShopPurchaseProcessor().Initialize(); })
        .Call("ShopPurchaseProcessor.Initialize",
              [this] { Purchases().ShopPurchaseProcessor().Initialize(); })
        .Call("PurchaseRewardPresenter.Initialize",
              [this] { Purchases().PurchaseRewardPresenter().Initialize(); })
        .Call("PromotionsPurchaseProcessor.Initialize",
              [this] { Purchases().PromotionsPurchaseProcessor().Initialize(); })
        .Call("PromotionsPurchasePresenter.Initialize",
              [this] { Purchases().PromotionsPurchasePresenter().Initialize(); })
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
        .Call("PromotionRubyController.Initialize", [this] { DelayedAndRubyPromotions().InitializeRuby(); })
        .Call("MultiContentPromotionPurchaseProcessor.Initialize",
              [this] { Purchases().MultiContentPromotionPurchaseProcessor().Initialize(); })
        // The map variant of a new player is chosen before the adventure's purchases are taken.
        .Call("AdventureService.Initialize", [this] { Adventure().AdventureService().Initialize(); })
        .Call("AdventurePurchaseProcessor.Initialize",
              [this] { Purchases().AdventurePurchaseProcessor().Initialize(); })
        .Call("EventsHistoryUtil.Initialize", [this] { Mining().EventsHistoryUtil().Initialize(); })
        // Before the level loads: the portal's first fill draws the surprise's boxes, the level
        // load closes a finished surprise, and the level start may show the portal's hint.
        .Call("SurpriseRewardsActivationService.Initialize",
              [this] { Balance().SurpriseRewardsActivationService().Initialize(); })
        .Call("SurpriseRewardsService.Initialize",
              [this] { Balance().SurpriseRewardsService().Initialize(); })
        .Call("SurpriseNotificationManager.Initialize",
              [this] { Hud().SurpriseNotificationManager().Initialize(); })
        // The points state, the Tapjoy player and provider, the survey wall, then the facade.
        .Call("OfferwallServices.Initialize", [this] { Offerwalls().InitializeOfferwalls(); })
        .Call("ApplicationOpenCheckService.Initialize",
              [this] { AnalyticsEvents().InitializeApplicationOpenCheck(); })
        .Call("PromotionChainEvents.Initialize",
              [this] { PromotionOfferEvents().InitializePromotionChainAndDelayedRewardEvents(); })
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
        .Call("NotificationManager.Initialize", [this] { Notifications().InitializeNotificationManager(); })
        // Not awaited: the mode has its mini-game once it is made or loaded.
        .Call("MiniGameService.Initialize", [this] { MiniGames().InitializeMiniGames(); })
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
        .Call("RateUsService.Initialize", [this] { Portal().RateUsService().Initialize(); })
        // Before the level's views arrive: the tobrins' strikes sound from their first view on.
        .Call("AudioVibroEmitter.Initialize", [this] { Portal().AudioVibroEmitter().Initialize(); })
        .Call("CampaignManager.Initialize", [this] { Level().CampaignManager().Initialize(); })
        .Call("JettonsShopService.Initialize", [this] { Jettons().InitializeShop(); })
        .Call("JettonsShopProgressService.Initialize", [this] { Jettons().InitializeShopProgress(); })
        .Call("EventJettonsGenerator.Initialize", [this] { Jettons().InitializeGenerator(); })
        .Call("EventJettonsService.Initialize", [this] { Jettons().InitializeEventJettons(); })
        .Call("OpenFromNotificationService.Initialize",
              [this] { Notifications().InitializeOpenFromNotification(); })
        .Call("PlayableAdsService.SetLateDependencies",
              [this] { Notifications().SetPlayableLateDependencies(); })
        // After the other features: the day moves at once and the new day's tasks start counting.
        .Call("DailyTasksTimeService.Initialize", [this] { DailyTasks().InitializeDailyTasksClock(); });
}

}  // namespace tobrins::startup
