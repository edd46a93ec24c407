/*
 * Ends the game scene in one long, ordered pass. It first stops ticking and a start still under
 * way, then silences the analytics groups, then lists the services to dispose in a teardown
 * sequence that is run near the end. Flags and pointers left by the start decide which links to
 * the parent context have to be undone, since the start may have ended at any step. The last
 * links, to the reload service and the log-in manager, are released after the sequence has run.
 */
#include "startup/roots/GameContext.h"

#include "ads/AdQualityService.h"
#include "ads/BannerAdsService.h"
#include "ads/BannerAndInterstitialStateService.h"
#include "ads/BannerUiResizer.h"
#include "ads/IRewardedAdService.h"
#include "ads/InterstitialAdsService.h"
#include "ads/NoAdsService.h"
#include "adventure/AdventureService.h"
#include "analytics/AnrManager.h"
#include "analytics/MailEvents.h"
#include "analytics/TobrinsAdRevenueBridge.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "balance/DailyJettonsInfoService.h"
#include "balance/FreeChestInfo.h"
#include "balance/GemsInfoProvider.h"
#include "balance/MainEntityDamageAndHealthInfoProvider.h"
#include "balance/MysteryBarrelInfo.h"
#include "balance/WheelInfoService.h"
#include "events/EventMaxWorkerLevel.h"
#include "events/EventServiceHelper.h"
#include "events/EventsHistoryUtil.h"
#include "field/BarrelSpawner.h"
#include "field/BaseTransition.h"
#include "field/CannonUiService.h"
#include "field/EntityDropService.h"
#include "field/EntityFilled.h"
#include "field/FreeWorkerSpawner.h"
#include "field/IActivationRequestService.h"
#include "field/LevelEventsService.h"
#include "field/MiningService.h"
#include "field/MysteryBarrelSpawner.h"
#include "field/PathfindingUnlockService.h"
#include "field/ShaftAutomateService.h"
#include "field/ShaftAutomationCardUpgradeNotificationService.h"
#include "field/ShaftLevelUpService.h"
#include "field/ShaftWorkService.h"
#include "field/SurpriseRewardsActivationService.h"
#include "field/WizardSpawner.h"
#include "field/ZonesService.h"
#include "field/taps/OnEntityClickedActionService.h"
#include "field/view/BoosterEffectsService.h"
#include "field/view/CameraController.h"
#include "field/view/CameraScroll.h"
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
#include "server/ProgressAndAuthManager.h"
#include "server/ServerProfileManager.h"
#include "shop/AdventurePurchaseProcessor.h"
#include "shop/ChainPromotionPurchaseProcessor.h"
#include "shop/ConesPremiumPurchaseProcessor.h"
#include "shop/DelayedRewardsPromotionPurchaseProcessor.h"
#include "shop/JettonsShopPurchaseProcessor.h"
#include "shop/MultiContentPromotionPurchaseProcessor.h"
#include "shop/PiggyBankPurchaseProcessor.h"
#include "shop/PromotionsPurchaseProcessor.h"
#include "shop/PruvoIapManager.h"
#include "shop/RubyPromotionPurchaseProcessor.h"
#include "shop/ShopPurchaseProcessor.h"
#include "shop/SubscriptionPurchaseProcessor.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/GameInfoLogger.h"
#include "startup/roots/ProgressAndAuthPopups.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/TeardownSequence.h"
#include "startup/roots/game/BannersModule.h"
#include "startup/roots/game/ConesModule.h"
#include "startup/roots/game/DelayedAndRubyPromotionsModule.h"
#include "startup/roots/game/MultiContentPromotionViewsModule.h"
#include "startup/roots/game/NotificationsModule.h"
#include "startup/roots/game/OfferwallModule.h"
#include "startup/roots/game/PromotionOfferEventsModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "state/ProgressHistoryService.h"
#include "state/PruvoSaveUserDataService.h"
#include "state/ServerRemoteConfigsUpdateHandler.h"
#include "tutorial/TutorialService.h"
#include "tutorial/runtime/TutorialActivityService.h"
#include "tutorial/view/TutorialProviderPool.h"
#include "ui/banners/BannerController.h"
#include "ui/common/UIUnlockService.h"
#include "ui/mail/MailUIService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/promotions/PromotionsViewService.h"
#include "ui/root/PauseWindowController.h"
#include "ui/shop/PromotionsPurchasePresenter.h"
#include "ui/shop/PurchaseRewardPresenter.h"
#include "ui/sound/AudioVibroEmitter.h"
#include "ui/window/WindowController.h"
#include "ui/window/WorldUIService.h"
#include "ui/window/gamehud/GameHudInitializer.h"
#include "ui/window/gamehud/GameHudInteractions.h"
#include "ui/window/gamehud/MarkersNotificationsService.h"
#include "ui/window/gamehud/SurpriseNotificationManager.h"
#include "ui/window/resourceview/ResourceEmitterSender.h"

// The game scene's end: its services go in the reverse of their start.
namespace tobrins::startup {

// Must cope with a start that never finished, which is why the parent and several modules are
// tested for null and the flags set during the start are consulted. A new service needs its line
// at the place its users require: after whatever still calls it, before whatever it calls itself.
void GameContext::Teardown() {
    // Counterpart of the last start step, which sets it. Cleared first, so code that checks it
    // already sees a closed scene while the services go.
    isInitialized_ = false;
    // A start still waiting (for the bundles, a frame) stops where it waits: going on would reach
    // services disposed here.
    startRoutine_ = {};
    // Most services are entered here and worked off by Run() further down. A call made directly on
    // a module in between does its work on the spot, and so ahead of the entered steps.
    TeardownSequence teardown("GameContext");
    // The analytics groups first: nothing they hear from here on is reported.
    if (promotionOfferEventsModule_ != nullptr) {
        promotionOfferEventsModule_->Dispose();
    }
    if (analyticsEventsModule_ != nullptr) {
        analyticsEventsModule_->Dispose();
    }
    // The offerwall module goes in two parts: its events here, at once, and the offerwalls
    // themselves far below through the sequence. Merging the two would either leave its events
    // reporting too long or end the offerwalls too early.
    if (offerwallModule_ != nullptr) {
        offerwallModule_->DisposeOfferwallEvents();
    }
    teardown.Dispose("TobrinsAdRevenueBridge", Analytics().tobrinsAdRevenueBridge_.get());
    teardown.Dispose("TutorialActivityService", Tutorial().tutorialActivityService_.get());
    // Follows the activity service and precedes the provider pool. With the pool ahead of it, a
    // running tutorial sequence could still hold a hand or bubble from a pool already disposed.
    teardown.Dispose("TutorialService", Field().tutorialService_.get());
    // The hands and bubbles the sequences gave back, once no sequence holds one.
    teardown.Dispose("TutorialProviderPool",
                     tutorialModule_ != nullptr ? tutorialModule_->providerPool_.get() : nullptr);
    // The subscription listens to the level manager, zones, progress history, purchase processors
    // and promotion chains of this scene. It is undone before those are disposed further down, so
    // their ending cannot trigger another send to the server.
    if (parent_ != nullptr && serverProfileSubscribed_) {
        teardown.Add("ServerProfileManager.Unsubscribe",
                     [this] { parent_->Accounts().ServerProfileManager().Unsubscribe(); });
        // Cleared as soon as the step is entered, so a second teardown would not enter it again.
        serverProfileSubscribed_ = false;
    }
    if (parent_ != nullptr && promotionsMigrationHandedOut_) {
        // The handler belongs to the parent and remains after this scene. Null replaces its
        // pointer to the migrate service, which would otherwise dangle once the promotions module
        // is gone.
        teardown.Add("ServerRemoteConfigsUpdateHandler.SetLateDependencies", [this] {
            parent_->RemoteConfig().ServerRemoteConfigsUpdateHandler().SetLateDependencies(nullptr);
        });
        promotionsMigrationHandedOut_ = false;
    }
    // Both services inside belong to the parent, so they are touched only if the start got as far
    // as the reload service's late dependencies. The flag is read here and not cleared, because
    // the release after Run() depends on it too.
    if (parent_ != nullptr && lateDependenciesSet_) {
        // The start-up analytics stops watching the log with the game scene's end.
        teardown.Dispose("TobrinsInitializeAnalyticsController",
                         &parent_->GlobalAnalytics().TobrinsInitializeAnalyticsController());
        teardown.Dispose("AnrManager", &parent_->Platform().AnrManager());
    }
    // The purchases before the popups and services they pay through and show over: each processor
    // lifts any screen lock it still holds, and the manager stops its loop and hands the store
    // layer's processor and cacher back.
    teardown.Dispose("PurchaseRewardPresenter", Purchases().purchaseRewardPresenter_.get());
    teardown.Dispose("PromotionsPurchasePresenter", Purchases().promotionsPurchasePresenter_.get());
    teardown.Dispose("JettonsShopPurchaseProcessor", Purchases().jettonsShopPurchaseProcessor_.get());
    teardown.Dispose("ShopPurchaseProcessor", Purchases().shopPurchaseProcessor_.get());
    teardown.Dispose("ConesPremiumPurchaseProcessor", Purchases().conesPremiumPurchaseProcessor_.get());
    teardown.Dispose("SubscriptionPurchaseProcessor", Purchases().subscriptionPurchaseProcessor_.get());
    teardown.Dispose("PiggyBankPurchaseProcessor", Purchases().piggyBankPurchaseProcessor_.get());
    teardown.Dispose("ChainPromotionPurchaseProcessor", Purchases().chainPromotionPurchaseProcessor_.get());
    teardown.Dispose("DelayedRewardsPromotionPurchaseProcessor",
                     Purchases().delayedRewardsPromotionPurchaseProcessor_.get());
    teardown.Dispose("RubyPromotionPurchaseProcessor", Purchases().rubyPromotionPurchaseProcessor_.get());
    teardown.Dispose("MultiContentPromotionPurchaseProcessor",
                     Purchases().multiContentPromotionPurchaseProcessor_.get());
    // Goes between the other processors and its own purchase processor, which is the next step.
    teardown.Dispose("AdventureService", Adventure().adventureService_.get());
    teardown.Dispose("AdventurePurchaseProcessor", Purchases().adventurePurchaseProcessor_.get());
    // Comes after the processors entered above, so the manager is still there while they lift
    // their locks. The promotions processor is the exception: it is entered much later, next to
    // the mega promotions.
    teardown.Dispose("PruvoIapManager", Purchases().pruvoIapManager_.get());
    teardown.Dispose("GameHudInteractions", ResourceBars().gameHudInteractions_.get());
    // Called directly and without the sequence, like the mini games below, so both are finished
    // before Run() begins. Handing them the sequence instead would move their work to a later
    // moment.
    Cones().DisposeCones();
    MiniGames().DisposeMiniGames();
    teardown.Dispose("UIUnlockService", Windows().uiUnlockService_.get());
    teardown.Dispose("WorldUIService", Windows().worldUIService_.get());
    teardown.Dispose("GameHudInitializer", Hud().gameHudInitializer_.get());
    teardown.Dispose("MarkersNotificationsService", Hud().markersNotificationsService_.get());
    teardown.Dispose("ResourceEmitterSender", Drag().resourceEmitterSender_.get());
    teardown.Dispose("BannerController", Banners().bannerController_.get());
    // Disposing does not destroy the object: the module still owns it, and its address is needed
    // once more when the reload service lets go of it after Run().
    teardown.Dispose("WindowController", Windows().windowController_.get());
    // The purchase presenters and processors entered above show their results over popups, so this
    // controller may go only after them.
    teardown.Dispose("PopupController", Popups().popupController_.get());
    teardown.Dispose("ShaftAutomationCardUpgradeNotificationService",
                     Mining().shaftAutomationCardUpgradeNotificationService_.get());
    // Steps follow the needed order and not the modules: the field module's services alone are
    // spread over the tutorial, this place, the daily jettons, the pause window and the zones.
    // Grouping them by module would change the order.
    teardown.Dispose("GemsInfoProvider", Field().gemsInfoProvider_.get());
    teardown.Dispose("UserPaymentCriteriaCalculateService",
                     Purchases().userPaymentCriteriaCalculateService_.get());
    teardown.Dispose("GameInfoLogger", Level().gameInfoLogger_.get());
    teardown.Dispose("FreeChestInfo", Mining().freeChestInfo_.get());
    teardown.Dispose("PromotionsViewService", Banners().promotionsViewService_.get());
    teardown.Dispose("ShaftAutomateService", Level().shaftAutomateService_.get());
    teardown.Dispose("IActivationRequestService", Mining().activationRequestService_.get());
    teardown.Dispose("ShaftLevelUpService", Level().shaftLevelUpService_.get());
    teardown.Dispose("ShaftWorkService", Level().shaftWorkService_.get());
    teardown.Dispose("WheelInfoService", Balance().wheelInfoService_.get());
    teardown.Dispose("DailyJettonsInfoService", Field().dailyJettonsInfoService_.get());
    // Here the module gets the sequence and enters its own steps, which then take this position in
    // the order. The multi-content views, jettons, daily tasks, notifications and offerwalls work
    // in the same way.
    DelayedAndRubyPromotions().DisposeAll(teardown);
    teardown.Dispose("PromotionsController", Promotions().promotionsController_.get());
    teardown.Dispose("PromotionDaysEventHandler", Promotions().promotionDaysEventHandler_.get());
    teardown.Dispose("SpecialPromotionsController", Promotions().specialPromotionsController_.get());
    teardown.Dispose("PromotionsStartEventHandler", Promotions().promotionsStartEventHandler_.get());
    teardown.Dispose("MegaPromotionsViewService", Promotions().megaPromotionsViewService_.get());
    MultiContentPromotionViews().DisposeAll(teardown);
    // Takes no sequence, so the daily rewards end right here, ahead of the steps already entered.
    Rewards().DisposeDailyRewards();
    teardown.Dispose("VIPSubscriptionService", Purchases().vipSubscriptionService_.get());
    // Its mega bonus payouts end before the mega promotions do.
    teardown.Dispose("PromotionsPurchaseProcessor", Purchases().promotionsPurchaseProcessor_.get());
    teardown.Dispose("MegaPromotionsController", Promotions().megaPromotionsController_.get());
    // Its stream of available links is one of the server save points, which are unsubscribed near
    // the top of the sequence.
    teardown.Dispose("PromotionChainsController", PromotionChains().promotionChainsController_.get());
    teardown.Dispose("PromotionMultiContentController",
                     PromotionChains().promotionMultiContentController_.get());
    teardown.Dispose("PathfindingUnlockService", Level().pathfindingUnlockService_.get());
    teardown.Dispose("MiningService", Mining().miningService_.get());
    // World and UI views go in the same pattern: first the spawner, then the presentation. Keep
    // the pairs together when adding another kind of view.
    teardown.Dispose("EntityWorldViewSpawner", EntityViews().entityWorldViewSpawner_.get());
    teardown.Dispose("EntityWorldPresentation", Presentations().entityWorldPresentation_.get());
    teardown.Dispose("EntityUiViewSpawner", EntityViews().entityUiViewSpawner_.get());
    teardown.Dispose("EntityUiPresentation", EntityViews().entityUiPresentation_.get());
    teardown.Dispose("EventsHistoryUtil", Mining().eventsHistoryUtil_.get());
    teardown.Dispose("PruvoSaveUserDataService", Mining().saveUserDataService_.get());
    Jettons().DisposeJettons(teardown);
    DailyTasks().DisposeDailyTasks(teardown);
    // The pointer itself is tested, because a start that ended early may not have created the
    // module. The steps are entered only when there is something to end.
    if (notificationsModule_ != nullptr) {
        notificationsModule_->DisposeNotifications(teardown);
    }
    teardown.Dispose("MailUIService", Mail().mailUIService_.get());
    // The address of a member held by value, so unlike the neighbouring steps it does not come
    // from an owning pointer and cannot be null.
    teardown.Dispose("MailEvents", &Mail().disposables_);
    // The group is ended only if it was started. The flag is cleared at once, so a repeated
    // teardown skips the step.
    if (Mail().mailEventsStarted_) {
        Mail().mailEventsStarted_ = false;
        teardown.Dispose("MailEvents.Group", Mail().mailEvents_.get());
    }
    teardown.Dispose("DowntimeService", Level().downtimeService_.get());
    teardown.Dispose("PauseWindowController", Field().pauseWindowController_.get());
    // Another source of server save points; its unlock stream has no listener there any more, as
    // the unsubscription stands earlier in the sequence.
    teardown.Dispose("ZonesService", Field().zonesService_.get());
    teardown.Dispose("LevelEventsService", Mining().levelEventsService_.get());
    teardown.Dispose("EventServiceHelper", Level().eventServiceHelper_.get());
    teardown.Dispose("EventMaxWorkerLevel", Level().eventMaxWorkerLevel_.get());
    // Ends the wait for a live event. The stream belongs to the parent's events service and its
    // handler captures this context, so a subscription left in place would call into a destroyed
    // scene at the next state change. If no subscription was ever added, the holder is just empty.
    teardown.Dispose("UnattendedEventEntry", &unattendedEventEntry_);
    teardown.Dispose("CannonUiService", Level().cannonUiService_.get());
    teardown.Dispose("BaseTransition", Balance().baseTransition_.get());
    teardown.Dispose("MysteryBarrelInfo", Mining().mysteryBarrelInfo_.get());
    teardown.Dispose("EntityFilled", Mining().entityFilled_.get());
    teardown.Dispose("FreeWorkerSpawner", Level().freeWorkerSpawner_.get());
    teardown.Dispose("MysteryBarrelSpawner", Mining().mysteryBarrelSpawner_.get());
    // Its change stream fed the server profile too, so it has to stay behind the unsubscription
    // step.
    teardown.Dispose("ProgressHistoryService", Level().progressHistoryService_.get());
    teardown.Dispose("IRewardedAdService", Mining().rewardedAdService_.get());
    // The first argument is only a label and need not match the class or member: this one carries
    // an interface's name while the object comes from adQualityService_. Search by member when
    // looking for a service's place in the order.
    teardown.Dispose("IAdQualityService", Ads().adQualityService_.get());
    teardown.Dispose("NoAdsService", Level().noAdsService_.get());
    teardown.Dispose("BarrelSpawner", Balance().barrelSpawner_.get());
    teardown.Dispose("SurpriseRewardsActivationService", Balance().surpriseRewardsActivationService_.get());
    teardown.Dispose("SurpriseRewardsService", Balance().surpriseRewardsService_.get());
    teardown.Dispose("SurpriseNotificationManager", Hud().surpriseNotificationManager_.get());
    // Second part of the offerwall teardown; its events were disposed directly at the top. The
    // module may be absent, hence the same null test again.
    if (offerwallModule_ != nullptr) {
        offerwallModule_->DisposeOfferwalls(teardown);
    }
    teardown.Dispose("WizardSpawner", Level().wizardSpawner_.get());
    teardown.Dispose("EntityDamageAndHealthInfoProvider", Field().entityDamageAndHealthInfoProvider_.get());
    teardown.Dispose("WorldPositionAnimatedTransitionService",
                     Drag().worldPositionAnimatedTransitionService_.get());
    teardown.Dispose("EntityColliderService", Camera().entityColliderService_.get());
    teardown.Dispose("AudioVibroEmitter", Portal().audioVibroEmitter_.get());
    teardown.Dispose("OnEntityClickedActionService", Portal().onEntityClickedActionService_.get());
    // Click, drop and drag handling are entered before the input events service, and the camera
    // services after it. A new handler of input belongs in front of that service, so that it is
    // not left listening to a source already disposed.
    teardown.Dispose("EntityClickService", Portal().entityClickService_.get());
    teardown.Dispose("EntityDropService", Drag().entityDropService_.get());
    teardown.Dispose("EntityDragService", Drag().entityDragService_.get());
    teardown.Dispose("InputEventsService", Camera().inputEventsService_.get());
    teardown.Dispose("CameraService", Camera().cameraService_.get());
    teardown.Dispose("CameraController", Camera().cameraController_.get());
    teardown.Dispose("CameraScroll", Camera().cameraScroll_.get());
    teardown.Dispose("MergeHighlightEffectService", Drag().mergeHighlightEffectService_.get());
    teardown.Dispose("MergeEffectService", Drag().mergeEffectService_.get());
    teardown.Dispose("LevelUpEffectService", Drag().levelUpEffectService_.get());
    teardown.Dispose("RateUsService", Portal().rateUsService_.get());
    teardown.Dispose("BannerAndInterstitialStateService", Ads().bannerAndInterstitialStateService_.get());
    teardown.Dispose("BannerAdsService", Ads().bannerAdsService_.get());
    teardown.Dispose("BannerUiResizer", Camera().bannerUiResizer_.get());
    teardown.Dispose("InterstitialAdsService", Ads().interstitialAdsService_.get());
    teardown.Dispose("BoosterEffectsService", Drag().boosterEffectsService_.get());
    // Works off what was entered above. The sequence is local and its added steps capture this
    // context, so it has to run before the method returns and while the modules still exist.
    teardown.Run();
    // The level manager goes with this root; the reload service must not reach it afterwards.
    if (lateDependenciesSet_ && parent_ != nullptr) {
        // Passes the same level manager pointer that the start handed over. That works after Run()
        // because the objects are disposed but still owned by their modules. If the start never
        // reached the hand-over, the flag is false and the reload service is left as it is.
        parent_->Reload().ReloadService().ReleaseLateDependencies(Balance().levelManager_.get());
        parent_->Reload().ReloadService().ReleaseWindowController(Windows().windowController_.get());
    }
    // The popups object is created in the same start step that hands it over, so a non-null
    // pointer serves as the flag here. The manager belongs to the parent and must drop the pointer
    // before this context frees the object.
    if (progressAndAuthPopups_ != nullptr && parent_ != nullptr) {
        parent_->Accounts().ProgressAndAuthManager().ReleaseLateDependencies(progressAndAuthPopups_.get());
    }
}

}  // namespace tobrins::startup
