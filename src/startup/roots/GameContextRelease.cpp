/*
 * Takes the scene's services apart in dependency order: what holds others goes first, what is held
 * goes later. The services are fields of module objects, and the order runs across modules, so one
 * module can be visited several times: balanceModule_ gives up its surprise rewards before the
 * portal goes and its level manager long after. ReleaseServices clears the users of the scene,
 * from analytics down to level services, then hands over to ReleaseRemainingServices. Apart from
 * notificationsModule_, the module objects are not reset, because later steps still reach through
 * them.
 */
#include "startup/roots/GameContext.h"

#include "ads/AdQualityService.h"
#include "ads/AdRewardCounter.h"
#include "ads/BannerAdsService.h"
#include "ads/BannerAndInterstitialStateService.h"
#include "ads/BannerUiResizer.h"
#include "ads/IBannerCameras.h"
#include "ads/IBannerLockInputs.h"
#include "ads/InterstitialAdsService.h"
#include "ads/NoAdsService.h"
#include "ads/NotificationManager.h"
#include "ads/NotificationPermissionManager.h"
#include "ads/OfferwallFacade.h"
#include "adventure/AdventureService.h"
#include "adventure/AdventureUnlockService.h"
#include "analytics/AnrAnalyticsBridge.h"
#include "analytics/AnrStateManager.h"
#include "analytics/MailEvents.h"
#include "analytics/TobrinsAdRevenueBridge.h"
#include "analytics/marketing/ShopAnalytics.h"
#include "balance/PromotionsContentConvertService.h"
#include "balance/RewardFromRockInfoProvider.h"
#include "events/EventMaxWorkerLevel.h"
#include "events/EventRatingService.h"
#include "events/EventRewardConfigsProvider.h"
#include "events/EventServiceHelper.h"
#include "events/EventsHistoryUtil.h"
#include "events/RewardsForKeysService.h"
#include "field/EntityDropService.h"
#include "field/EntityFilled.h"
#include "field/EntityTransitionRequested.h"
#include "field/FormulaEngineZoneIndexOverrider.h"
#include "field/IActivationRequestService.h"
#include "field/RewardFromRockFiller.h"
#include "field/ShaftAutomateInabilitySource.h"
#include "field/ShaftAutomateService.h"
#include "field/ShaftAutomationCardUpgradeNotificationService.h"
#include "field/ShaftLevelUpService.h"
#include "field/ShaftWorkService.h"
#include "field/SurpriseRewardsActivationService.h"
#include "field/WizardBoostService.h"
#include "field/WorldSizeProvider.h"
#include "field/taps/OnEntityClickedActionService.h"
#include "field/unlock/PortalPayment.h"
#include "field/unlock/ShaftActivationService.h"
#include "field/unlock/ZoneUnlockService.h"
#include "field/view/BoosterEffectsService.h"
#include "field/view/CameraController.h"
#include "field/view/CameraRectInfo.h"
#include "field/view/CameraScroll.h"
#include "field/view/CameraService.h"
#include "field/view/EntityClickService.h"
#include "field/view/EntityColliderService.h"
#include "field/view/HighlightEffectService.h"
#include "field/view/InputEntityProvider.h"
#include "field/view/InputEventsListener.h"
#include "field/view/InputEventsService.h"
#include "field/view/LevelUpEffectService.h"
#include "field/view/MergeEffectService.h"
#include "field/view/MergeHighlightEffectService.h"
#include "field/view/ShaftWorkViews.h"
#include "field/view/WorldPositionAnimatedTransitionService.h"
#include "meta/chests/ChestOpening.h"
#include "meta/cones/ConesRewardLineInfoProvider.h"
#include "meta/cones/ConesUiService.h"
#include "meta/eventrewards/GiveEventRewardsService.h"
#include "meta/piggybank/PiggyBankService.h"
#include "meta/rateus/RateUsService.h"
#include "meta/surprise/SurpriseInfoProvider.h"
#include "meta/surprise/SurpriseRewardsService.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/sdk/IWebPageOpener.h"
#include "platform/world/Physics.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/MegaPromotionsInfoProvider.h"
#include "promotions/MegaPromotionsViewService.h"
#include "promotions/PromotionChainsController.h"
#include "promotions/PromotionDaysEventHandler.h"
#include "promotions/PromotionMultiContentController.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsRuntimeMigrateService.h"
#include "promotions/PromotionsStartEventHandler.h"
#include "promotions/SpecialPromotionsController.h"
#include "server/CampaignManager.h"
#include "server/RemoveProgressPopupManager.h"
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
#include "shop/PurchaseController.h"
#include "shop/RubyPromotionPurchaseProcessor.h"
#include "shop/ShopPurchaseProcessor.h"
#include "shop/SubscriptionPurchaseProcessor.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/roots/adventure/AdventureModeScene.h"
#include "startup/roots/game/AccountPopupsModule.h"
#include "startup/roots/game/AdsModule.h"
#include "startup/roots/game/AnalyticsModule.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/BannersModule.h"
#include "startup/roots/game/CameraModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/EventRewardsModule.h"
#include "startup/roots/game/FieldPopupsModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/MultiContentPromotionViewsModule.h"
#include "startup/roots/game/NotificationsModule.h"
#include "startup/roots/game/OfferwallModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/PromotionChainsModule.h"
#include "startup/roots/game/PromotionOfferEventsModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/ResourceBarsModule.h"
#include "ui/banners/BannerController.h"
#include "ui/common/EmitterController.h"
#include "ui/mail/MailUIService.h"
#include "ui/popup/offlineincome/OfflineIncomePopups.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/popup/promotions/MegaPromotionViewModelBuilder.h"
#include "ui/popup/promotions/PromotionRewardModelService.h"
#include "ui/popup/promotions/PromotionsViewService.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/ChestService.h"
#include "ui/rewards/event/EventRewardsPresentation.h"
#include "ui/shop/PromotionsPurchasePresenter.h"
#include "ui/shop/PurchaseRewardPresenter.h"
#include "ui/shop/ShopUtilities.h"
#include "ui/shop/UIScreenBlackout.h"
#include "ui/sound/AudioVibroEmitter.h"
#include "ui/window/gamehud/GameHudInteractions.h"
#include "ui/window/resourceview/ResourceEmitterSender.h"
#include "ui/window/resourceview/ResourceWindowMethods.h"
#include "vudovorav/VudovoravService.h"
#include "vudovorav/view/VudovoravScreens.h"

namespace tobrins::startup {

// The scene services go in an order that lets none outlive what it holds. The list names nearly
// every service of the scene, so its second half is a unit of its own.
void GameContext::ReleaseServices() {
    // The analytics groups go before every service they watch.
    if (promotionOfferEventsModule_ != nullptr) {
        // A module that is tested for null may be absent from the scene. The modules used without
        // a test must have been built before this method runs.
        promotionOfferEventsModule_->Release();
    }
    if (analyticsEventsModule_ != nullptr) {
        analyticsEventsModule_->Release();
    }
    // The daily tasks hold the streams of the field, the rewards and the mini-game.
    if (dailyTasksModule_ != nullptr) {
        dailyTasksModule_->Release();
    }
    // Nothing holds the mini-game; it holds the rewards, the ads and the records.
    miniGamesModule_->ReleaseMiniGames();
    miniGameViewsModule_->ReleaseMiniGameViews();
    // A visit of the adventure still open goes first: it is shown over the whole scene.
    adventureModule_->adventureService_.reset();
    // Service, then scene, then unlock service: each is still whole while the one above it is
    // destroyed.
    adventureModule_->adventureModeScene_.reset();
    adventureModule_->adventureUnlockService_.reset();
    // The mail pays through the rewards and opens popups: it goes before them.
    mailModule_->mailUIService_.reset();
    mailModule_->mailEvents_.reset();
    // The global piggy bank lets go of the scene's processor and resource giver.
    piggyBankAndGiftsModule_->ReleasePiggyBankAndGifts();
    // They hold the streams of the promotions, the purchases and the portal.
    delayedAndRubyPromotionsModule_->Release();
    // The shop's gate and analytics go with the purchases they lead to.
    shopModule_->shopUtilities_.reset();
    shopModule_->shopAnalytics_.reset();
    // The purchases go first: they pay through and show over most of the scene.
    purchasesModule_->purchaseRewardPresenter_.reset();
    purchasesModule_->promotionsPurchasePresenter_.reset();
    purchasesModule_->iapRestoreService_.reset();
    // The presenters, the restore service and this controller go before the processors, so while
    // one of them exists the full set of processors does too. The reset of a new processor belongs
    // below this line, next to the others.
    purchasesModule_->purchaseController_.reset();
    purchasesModule_->adventurePurchaseProcessor_.reset();
    purchasesModule_->multiContentPromotionPurchaseProcessor_.reset();
    purchasesModule_->rubyPromotionPurchaseProcessor_.reset();
    purchasesModule_->delayedRewardsPromotionPurchaseProcessor_.reset();
    purchasesModule_->chainPromotionPurchaseProcessor_.reset();
    purchasesModule_->piggyBankPurchaseProcessor_.reset();
    purchasesModule_->conesPremiumPurchaseProcessor_.reset();
    purchasesModule_->subscriptionPurchaseProcessor_.reset();
    purchasesModule_->promotionsPurchaseProcessor_.reset();
    purchasesModule_->shopPurchaseProcessor_.reset();
    purchasesModule_->jettonsShopPurchaseProcessor_.reset();
    // Comes after the last processor. vipSubscriptionService_ and
    // userPaymentCriteriaCalculateService_ of the same module wait until later, so
    // purchasesModule_ itself must not be reset with this group.
    purchasesModule_->pruvoIapManager_.reset();
    purchasesModule_->blackout_.reset();
    // The interstitials follow the field popups' and the portal's reward moments.
    adsModule_->interstitialAdsService_.reset();
    // Only part of the ads module goes here. adSkipSignal_ and adsEvents_ stay until the rewarded
    // ad service has been released.
    adsModule_->bannerAdsService_.reset();
    adsModule_->bannerAndInterstitialStateService_.reset();
    adsModule_->bannerLockInputs_.reset();
    adsModule_->adQualityService_.reset();
    adsModule_->adRewardCounter_.reset();
    // Only the reward side of the surprises goes now. surpriseService_, with its scores, weights
    // and history, stays in the same module until the level manager has been dropped.
    balanceModule_->surpriseRewardsActivationService_.reset();
    balanceModule_->surpriseRewardsService_.reset();
    balanceModule_->surpriseInfoProvider_.reset();
    fieldPopupsModule_->shaftActivationService_.reset();
    fieldPopupsModule_->zoneUnlockService_.reset();
    // For the services made in BindTapsPortalAndSound, the order from here to rateUsService_ is
    // that method read backwards. The sound emitter was built last, on a stream of the portal
    // logic, so it goes first; the tap actions follow while the click stream they were given still
    // exists.
    portalModule_->audioVibroEmitter_.reset();
    portalModule_->onEntityClickedActionService_.reset();
    // This ends the use of the addresses and callbacks it was given, so the chest service, the
    // reward view creator, the blackout service and the world view spawner must all be released
    // below it.
    portalModule_->portalActivationLogic_.reset();
    portalModule_->portalPayment_.reset();
    portalModule_->entityClickService_.reset();
    // The notification services after the portal that offers the permission through them.
    notificationsModule_.reset();
    // The portal logic was given this service and the rating one, so both wait until it is gone.
    // The notifications module above can be dropped whole because no later step reads it.
    portalModule_->vudovoravService_.reset();
    portalModule_->vudovoravScreens_.reset();
    portalModule_->rateUsService_.reset();
    analyticsModule_->tobrinsAdRevenueBridge_.reset();
    analyticsModule_->anrAnalyticsBridge_.reset();
    analyticsModule_->anrStateManager_.reset();
    bannersModule_->bannerController_.reset();
    bannersModule_->megaPromotionViewModels_.reset();
    bannersModule_->promotionsViewService_.reset();
    bannersModule_->promotionRewardModelService_.reset();
    // After the views that follow it.
    purchasesModule_->vipSubscriptionService_.reset();
    bannersModule_->webPageOpener_.reset();
    resourceBarsModule_->gameHudInteractions_.reset();
    resourceBarsModule_->resourceWindowMethods_.reset();
    // Two modules take turns here, since the order follows the services and not the modules.
    // Grouping these lines by module would change it.
    eventRewardsModule_->eventRewardsPresentation_.reset();
    eventRewardsModule_->giveEventRewardsService_.reset();
    resourceBarsModule_->eventRatingService_.reset();
    eventRewardsModule_->rewardsForKeysService_.reset();
    resourceBarsModule_->offerwallFacade_.reset();
    // The offerwall facade is already gone when the offerwall module, if the scene has one, is
    // released.
    if (offerwallModule_ != nullptr) {
        offerwallModule_->Release();
    }
    multiContentPromotionViewsModule_->Release();
    promotionChainsModule_->promotionMultiContentController_.reset();
    promotionChainsModule_->promotionChainsController_.reset();
    // The promotions after everything that shows or pays their offers, in the reverse of their
    // construction.
    promotionsModule_->megaPromotionsViewService_.reset();
    promotionsModule_->megaPromotionsController_.reset();
    promotionsModule_->megaPromotionsInfoProvider_.reset();
    promotionsModule_->specialPromotionsController_.reset();
    promotionsModule_->promotionDaysEventHandler_.reset();
    promotionsModule_->promotionsController_.reset();
    promotionsModule_->promotionsStartEventHandler_.reset();
    promotionsModule_->shaftAutomateInabilitySource_.reset();
    promotionsModule_->promotionsContentConvertService_.reset();
    promotionsModule_->promotionsRuntimeMigrateService_.reset();
    // Last in the reverse order means first in construction, so the other promotion services could
    // be built on this one. A service constructed after it needs its reset above this line, at the
    // mirrored place.
    promotionsModule_->promotionSegmentationController_.reset();
    // These templates belong to bannersModule_ but wait for the promotions to go, so that module
    // has to remain usable long after its banner controller is gone.
    bannersModule_->sharedViewTemplates_.reset();
    // The drag module is emptied only in part: entityDragService_ stays for the second half, so
    // dragModule_ must still be valid then.
    dragModule_->boosterEffectsService_.reset();
    dragModule_->levelUpEffectService_.reset();
    dragModule_->mergeEffectService_.reset();
    dragModule_->mergeHighlightEffectService_.reset();
    dragModule_->wizardBoostService_.reset();
    dragModule_->entityDropService_.reset();
    // The tap actions were built with this sender and with conesRewardLineInfoProvider_ below, and
    // they are gone by now. The sender goes before the emitter controller, and the controller
    // before the emitter templates.
    dragModule_->resourceEmitterSender_.reset();
    dragModule_->emitterController_.reset();
    dragModule_->emitterViewTemplates_.reset();
    dragModule_->conesRewardLineInfoProvider_.reset();
    conesModule_->ReleaseCones();
    // The portal logic received this creator by address, so only the order of release keeps that
    // pointer valid.
    dragModule_->rewardViewCreator_.reset();
    // The portal's two chest callbacks capture a raw pointer to the scene's chest service. Moving
    // this reset above the portal logic would leave them dangling for a while.
    dragModule_->chestService_.reset();
    dragModule_->chestOpening_.reset();
    dragModule_->worldPositionAnimatedTransitionService_.reset();
    dragModule_->entityTransitionRequested_.reset();
    dragModule_->highlightEffectService_.reset();
    cameraModule_->cameraController_.reset();
    cameraModule_->cameraScroll_.reset();
    // The click service was built on the entity events from here and on inputEntityProvider_, so
    // both stay until the portal group is gone.
    cameraModule_->inputEventsService_.reset();
    cameraModule_->inputEntityProvider_.reset();
    cameraModule_->entityColliderService_.reset();
    cameraModule_->inputEventsListener_.reset();
    cameraModule_->cameraRectInfo_.reset();
    cameraModule_->worldSizeProvider_.reset();
    cameraModule_->cameraService_.reset();
    cameraModule_->bannerUiResizer_.reset();
    cameraModule_->bannerCameras_.reset();
    cameraModule_->physics_.reset();
    miningModule_->shaftAutomationCardUpgradeNotificationService_.reset();
    miningModule_->activationRequestService_.reset();
    miningModule_->eventsHistoryUtil_.reset();
    miningModule_->eventRewardConfigsProvider_.reset();
    miningModule_->entityFilled_.reset();
    miningModule_->zoneIndexOverrider_.reset();
    miningModule_->rewardFromRockFiller_.reset();
    miningModule_->rewardFromRockInfoProvider_.reset();
    // Part of the level module waits: its spawners, the downtime service and
    // pathfindingUnlockService_ are cleared in the second half, between services of other modules.
    levelModule_->shaftWorkService_.reset();
    levelModule_->offlineIncomePopups_.reset();
    levelModule_->shaftWorkViews_.reset();
    levelModule_->shaftLevelUpService_.reset();
    levelModule_->noAdsService_.reset();
    levelModule_->removeProgressPopupManager_.reset();
    levelModule_->removeProgressPopups_.reset();
    levelModule_->campaignManager_.reset();
    // This is a member of the context itself and is ended by Dispose, where the fields around it
    // are reset. It goes while eventMaxWorkerLevel_ and eventServiceHelper_ are still alive.
    unattendedEventEntry_.Dispose();
    levelModule_->eventMaxWorkerLevel_.reset();
    levelModule_->eventServiceHelper_.reset();
    levelModule_->shaftAutomateService_.reset();
    // Has to be the last step. The second half destroys the popup and window controllers, the
    // level manager and the field, from which services above were built: the tap actions, for
    // example, were given Field() and PopupController(). A reset placed after this call would let
    // its service outlive such dependencies.
    ReleaseRemainingServices();
}

}  // namespace tobrins::startup
