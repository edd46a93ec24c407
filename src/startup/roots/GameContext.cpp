#include "startup/roots/GameContext.h"

#include "ads/NotificationManager.h"
#include "ads/NotificationPermissionManager.h"
#include "adventure/AdventureService.h"
#include "adventure/AdventureUnlockService.h"
#include "analytics/AnrAnalyticsBridge.h"
#include "analytics/AnrManager.h"
#include "analytics/AnrStateManager.h"
#include "analytics/TobrinsAdRevenueBridge.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "field/taps/OnEntityClickedActionService.h"
#include "field/unlock/PortalPayment.h"
#include "field/unlock/ShaftActivationService.h"
#include "field/unlock/ZoneUnlockService.h"
#include "field/view/EntityClickService.h"
#include "meta/eventrewards/GiveEventRewardsService.h"
#include "meta/minigames/VudovoravService.h"
#include "meta/rateus/RateUsService.h"
#include "promotions/PromotionsStartEventHandler.h"
#include "promotions/UserPaymentCriteriaCalculateService.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/sound/AudioVibroEmitter.h"

#include "ads/AdQualityService.h"
#include "ads/AdRewardCounter.h"
#include "ads/AdSkipSignal.h"
#include "ads/BannerAdsService.h"
#include "ads/BannerAndInterstitialStateService.h"
#include "ads/BannerUiResizer.h"
#include "ads/IAdsAnalytics.h"
#include "ads/IAdsDoubleIncomeService.h"
#include "ads/IBannerCameras.h"
#include "ads/IBannerLockInputs.h"
#include "ads/IImpressions.h"
#include "ads/IRewardedAdService.h"
#include "ads/InterstitialAdsService.h"
#include "ads/NoAdsService.h"
#include "ads/OfferwallFacade.h"
#include "analytics/IAnalytics.h"
#include "analytics/MiniGameEvents.h"
#include "balance/CannonInfoProvider.h"
#include "balance/CardInfoProvider.h"
#include "balance/ChainPromotionFormulaInfo.h"
#include "balance/ChestContentInfoService.h"
#include "balance/ChestFormulaInfo.h"
#include "balance/DailyJettonsInfoService.h"
#include "balance/EntityDamageBoosterInfoProvider.h"
#include "balance/EventChestFormulaInfo.h"
#include "balance/EventCrownRewardFormulaInfo.h"
#include "balance/EventRatingFormulaInfo.h"
#include "balance/EventRewardFromRockFormulaInfo.h"
#include "balance/FormulaEngine.h"
#include "balance/FreeChestInfo.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/GemsInfoProvider.h"
#include "balance/HistoryWeightFormulaInfo.h"
#include "balance/ILocaleInfo.h"
#include "balance/LegendaryItemUpgradeService.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/MainEntityDamageAndHealthInfoProvider.h"
#include "balance/MysteryBarrelFormulaInfo.h"
#include "balance/MysteryBarrelInfo.h"
#include "balance/PromotionsContentConvertService.h"
#include "balance/RandomCardsService.h"
#include "balance/RandomScrollsFormulaInfo.h"
#include "balance/RareItemUpgradeService.h"
#include "balance/RareItemsInfoProvider.h"
#include "balance/RewardFromRockFillFormulaInfo.h"
#include "balance/RewardFromRockInfoProvider.h"
#include "balance/ScrollsInfoProvider.h"
#include "balance/ShaftBonusLevelFormulaInfo.h"
#include "balance/ShaftCalculatedInfoProvider.h"
#include "balance/ShaftFormulaInfo.h"
#include "balance/StorageMiniGameFormulaInfo.h"
#include "balance/SurpriseHistory.h"
#include "balance/SurpriseScores.h"
#include "balance/SurpriseWeightFormulaInfo.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "balance/WheelInfoService.h"
#include "balance/WorkerInfoProvider.h"
#include "config/RewardViewInfoService.h"
#include "events/EventMaxWorkerLevel.h"
#include "events/EventRatingService.h"
#include "events/EventRewardConfigsProvider.h"
#include "events/EventServiceHelper.h"
#include "events/EventsHistoryUtil.h"
#include "events/RewardsForKeysService.h"
#include "field/BarrelSpawner.h"
#include "field/BaseTransition.h"
#include "field/CannonUiService.h"
#include "field/EntityDropService.h"
#include "field/EntityFilled.h"
#include "field/EntityStateChanged.h"
#include "field/EntityTransitionRequested.h"
#include "field/Field.h"
#include "field/FormulaEngineZoneIndexOverrider.h"
#include "field/FreeWorkerSpawner.h"
#include "field/IActivationRequestService.h"
#include "field/LevelEventsService.h"
#include "field/LevelManager.h"
#include "field/LevelStateChanged.h"
#include "field/LevelStateProvider.h"
#include "field/MiningGameData.h"
#include "field/MiningService.h"
#include "field/MysteryBarrelSpawner.h"
#include "field/NeighbourInfoService.h"
#include "field/PaidWorkerSpawner.h"
#include "field/PathfindingInfoService.h"
#include "field/PathfindingUnlockService.h"
#include "field/RewardFromRockFiller.h"
#include "field/ShaftAutomateInabilitySource.h"
#include "field/ShaftAutomateService.h"
#include "field/ShaftAutomationCardUpgradeNotificationService.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "field/ShaftAutomationNeeds.h"
#include "field/ShaftLevelUpService.h"
#include "field/ShaftWorkService.h"
#include "field/SpawnPositionProvider.h"
#include "field/SurpriseRewardsActivationService.h"
#include "field/WizardBoostService.h"
#include "field/WizardSpawner.h"
#include "field/WorkersOnFieldFacts.h"
#include "field/WorldSizeProvider.h"
#include "field/ZonesService.h"
#include "field/view/BoosterEffectsService.h"
#include "field/view/CameraController.h"
#include "field/view/CameraRectInfo.h"
#include "field/view/CameraScroll.h"
#include "field/view/CameraService.h"
#include "field/view/EntityColliderService.h"
#include "field/view/EntityDragService.h"
#include "field/view/EntityUiPresentation.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/EntityWorldPresentation.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/EnvironmentOptimizations.h"
#include "field/view/GridMiningViewProvider.h"
#include "field/view/HighlightEffectService.h"
#include "field/view/InputEntityProvider.h"
#include "field/view/InputEventsListener.h"
#include "field/view/InputEventsService.h"
#include "field/view/LevelUpEffectService.h"
#include "field/view/MergeEffectService.h"
#include "field/view/MergeHighlightEffectService.h"
#include "field/view/PlatformSpawner.h"
#include "field/view/ShaftWorkViews.h"
#include "field/view/WorldBarrelArrivalView.h"
#include "field/view/WorldPositionAnimatedTransitionService.h"
#include "meta/cards/ICardsUnlockChecker.h"
#include "meta/cards/UpgradeCardService.h"
#include "meta/chests/ChestOpening.h"
#include "meta/chests/ChestService.h"
#include "meta/cones/ConesRewardLineInfoProvider.h"
#include "meta/cones/ConesUiService.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "meta/downtime/DowntimeService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/piggybank/PiggyBankService.h"
#include "meta/rewards/IRewardChests.h"
#include "meta/rewards/PortalRewardsService.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/ResourceTaker.h"
#include "meta/rewards/ResourceUtility.h"
#include "meta/rewards/RewardPayment.h"
#include "meta/surprise/SurpriseInfoProvider.h"
#include "meta/surprise/SurpriseRewardsService.h"
#include "meta/surprise/SurpriseService.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/sdk/IWebPageOpener.h"
#include "platform/time/FrameClock.h"
#include "platform/world/Physics.h"
#include "promotions/IPromotionsViewService.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/MegaPromotionsInfoProvider.h"
#include "promotions/MegaPromotionsViewService.h"
#include "promotions/PromotionDaysEventHandler.h"
#include "promotions/PromotionMultiContentController.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsRuntimeMigrateService.h"
#include "promotions/SpecialPromotionsController.h"
#include "server/CampaignManager.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressPopupManager.h"
#include "server/ServerProfileManager.h"
#include "shop/AdventurePurchaseProcessor.h"
#include "shop/ChainPromotionPurchaseProcessor.h"
#include "shop/ConesPremiumPurchaseProcessor.h"
#include "shop/DelayedRewardsPromotionPurchaseProcessor.h"
#include "shop/IAPRestoreService.h"
#include "shop/JettonsShopPurchaseProcessor.h"
#include "shop/MultiContentPromotionPurchaseProcessor.h"
#include "shop/PiggyBankPurchaseProcessor.h"
#include "shop/PruvoIapManager.h"
#include "shop/PurchaseController.h"
#include "shop/RubyPromotionPurchaseProcessor.h"
#include "shop/ShopPurchaseProcessor.h"
#include "shop/SubscriptionPurchaseProcessor.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/GameInfoLogger.h"
#include "startup/roots/ProgressAndAuthPopups.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/TeardownSequence.h"
#include "startup/roots/adventure/AdventureModeScene.h"
#include "startup/roots/game/AccountPopupsModule.h"
#include "startup/roots/game/AnalyticsModule.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/BannersModule.h"
#include "startup/roots/game/CameraModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/EntityViewsModule.h"
#include "startup/roots/game/EventRatingWindowModule.h"
#include "startup/roots/game/EventRewardsModule.h"
#include "startup/roots/game/EventWindowsModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/FieldPopupsModule.h"
#include "startup/roots/game/HudModule.h"
#include "startup/roots/game/ItemUpgradePopupsModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/PresentationsModule.h"
#include "startup/roots/game/ResourceBarsModule.h"
#include "startup/roots/game/RewardsModule.h"
#include "startup/roots/game/SettingsPopupsModule.h"
#include "startup/roots/game/SupportPopupsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "state/FormulaStateViews.h"
#include "state/ProgressHistoryService.h"
#include "state/PruvoSaveUserDataService.h"
#include "tutorial/TutorialService.h"
#include "ui/banners/BannerController.h"
#include "ui/common/EmitterController.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/offlineincome/OfflineIncomePopups.h"
#include "ui/popup/promotions/MegaPromotionViewModelBuilder.h"
#include "ui/popup/promotions/PromotionRewardModelService.h"
#include "ui/popup/promotions/PromotionsViewService.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/ChestService.h"
#include "ui/rewards/RewardSystem.h"
#include "ui/rewards/event/EventRewardsPresentation.h"
#include "ui/root/PauseWindowController.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/shop/PurchaseRewardPresenter.h"
#include "ui/shop/UIScreenBlackout.h"
#include "ui/window/GameHudEvents.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/WorldUIService.h"
#include "ui/window/gamehud/GameHudInitializer.h"
#include "ui/window/gamehud/GameHudInteractions.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/gamehud/GameHudMethods.h"
#include "ui/window/gamehud/SidebarsController.h"
#include "ui/window/gamehud/SurpriseNotificationManager.h"
#include "ui/window/resourceview/ResourceEmitterSender.h"
#include "ui/window/resourceview/ResourceWindowMethods.h"

#include <stdexcept>

namespace tobrins::startup {

namespace {

GameContext*& CurrentRoot() {
    static GameContext* root = nullptr;
    return root;
}

}  // namespace

GameContext::GameContext() : GameContext(Settings{}) {}

GameContext::GameContext(Settings settings)
    : settings_(settings),
      popupsModule_(std::make_unique<PopupsModule>(*this)),
      itemUpgradePopupsModule_(std::make_unique<ItemUpgradePopupsModule>(*this)),
      settingsPopupsModule_(std::make_unique<SettingsPopupsModule>(*this)),
      accountPopupsModule_(std::make_unique<AccountPopupsModule>(*this)),
      supportPopupsModule_(std::make_unique<SupportPopupsModule>(*this)),
      fieldModule_(std::make_unique<FieldModule>(*this)),
      entityViewsModule_(std::make_unique<EntityViewsModule>(*this)),
      presentationsModule_(std::make_unique<PresentationsModule>(*this)),
      analyticsModule_(std::make_unique<AnalyticsModule>(*this)),
      balanceModule_(std::make_unique<BalanceModule>(*this)),
      cameraModule_(std::make_unique<CameraModule>(*this)),
      dragModule_(std::make_unique<DragModule>(*this)),
      levelModule_(std::make_unique<LevelModule>(*this)),
      windowsModule_(std::make_unique<WindowsModule>(*this)),
      miningModule_(std::make_unique<MiningModule>(*this)),
      bannersModule_(std::make_unique<BannersModule>(*this)),
      resourceBarsModule_(std::make_unique<ResourceBarsModule>(*this)),
      eventRewardsModule_(std::make_unique<EventRewardsModule>(*this)),
      eventRatingWindowModule_(std::make_unique<EventRatingWindowModule>(*this)),
      eventWindowsModule_(std::make_unique<EventWindowsModule>(*this)),
      rewardsModule_(std::make_unique<RewardsModule>(*this)),
      portalModule_(std::make_unique<PortalModule>(*this)),
      fieldPopupsModule_(std::make_unique<FieldPopupsModule>(*this)),
      hudModule_(std::make_unique<HudModule>(*this)),
      purchasesModule_(std::make_unique<game::PurchasesModule>(*this)),
      promotionsModule_(std::make_unique<game::PromotionsModule>(*this)),
      adsModule_(std::make_unique<game::AdsModule>(*this)),
      adventureModule_(std::make_unique<AdventureModule>(*this)) {}

GameContext::~GameContext() {
    startRoutine_ = {};
    if (CurrentRoot() == this) {
        CurrentRoot() = nullptr;
    }
    startSequence_.reset();
    ReleaseServices();
}

void GameContext::ReleaseServices() {
    // A visit of the adventure still open goes first: it is shown over the whole scene.
    adventureModule_->adventureService_.reset();
    adventureModule_->adventureModeScene_.reset();
    adventureModule_->adventureUnlockService_.reset();
    // The purchases go first: they pay through and show over most of the scene.
    purchasesModule_->purchaseRewardPresenter_.reset();
    purchasesModule_->purchaseController_.reset();
    purchasesModule_->adventurePurchaseProcessor_.reset();
    purchasesModule_->multiContentPromotionPurchaseProcessor_.reset();
    purchasesModule_->rubyPromotionPurchaseProcessor_.reset();
    purchasesModule_->delayedRewardsPromotionPurchaseProcessor_.reset();
    purchasesModule_->chainPromotionPurchaseProcessor_.reset();
    purchasesModule_->piggyBankPurchaseProcessor_.reset();
    purchasesModule_->conesPremiumPurchaseProcessor_.reset();
    purchasesModule_->subscriptionPurchaseProcessor_.reset();
    purchasesModule_->shopPurchaseProcessor_.reset();
    purchasesModule_->jettonsShopPurchaseProcessor_.reset();
    purchasesModule_->pruvoIapManager_.reset();
    purchasesModule_->blackout_.reset();
    // The interstitials follow the field popups' and the portal's reward moments.
    adsModule_->interstitialAdsService_.reset();
    adsModule_->bannerAdsService_.reset();
    adsModule_->bannerAndInterstitialStateService_.reset();
    adsModule_->bannerLockInputs_.reset();
    adsModule_->adQualityService_.reset();
    adsModule_->adRewardCounter_.reset();
    balanceModule_->surpriseRewardsActivationService_.reset();
    balanceModule_->surpriseRewardsService_.reset();
    balanceModule_->surpriseInfoProvider_.reset();
    fieldPopupsModule_->shaftActivationService_.reset();
    fieldPopupsModule_->zoneUnlockService_.reset();
    portalModule_->audioVibroEmitter_.reset();
    portalModule_->onEntityClickedActionService_.reset();
    portalModule_->portalActivationLogic_.reset();
    portalModule_->portalPayment_.reset();
    portalModule_->entityClickService_.reset();
    accountPopupsModule_->localNotificationManager_.reset();
    portalModule_->notificationManager_.reset();
    portalModule_->vudovoravService_.reset();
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
    eventRewardsModule_->eventRewardsPresentation_.reset();
    eventRewardsModule_->giveEventRewardsService_.reset();
    resourceBarsModule_->eventRatingService_.reset();
    eventRewardsModule_->rewardsForKeysService_.reset();
    resourceBarsModule_->conesUiService_.reset();
    resourceBarsModule_->offerwallFacade_.reset();
    resourceBarsModule_->promotionMultiContentController_.reset();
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
    promotionsModule_->promotionSegmentationController_.reset();
    bannersModule_->sharedViewTemplates_.reset();
    dragModule_->boosterEffectsService_.reset();
    dragModule_->levelUpEffectService_.reset();
    dragModule_->mergeEffectService_.reset();
    dragModule_->mergeHighlightEffectService_.reset();
    dragModule_->wizardBoostService_.reset();
    dragModule_->entityDropService_.reset();
    dragModule_->resourceEmitterSender_.reset();
    dragModule_->emitterController_.reset();
    dragModule_->emitterViewTemplates_.reset();
    dragModule_->conesRewardLineInfoProvider_.reset();
    dragModule_->piggyBankService_.reset();
    dragModule_->rewardViewCreator_.reset();
    dragModule_->chestService_.reset();
    dragModule_->chestOpening_.reset();
    dragModule_->worldPositionAnimatedTransitionService_.reset();
    dragModule_->entityTransitionRequested_.reset();
    dragModule_->highlightEffectService_.reset();
    cameraModule_->cameraController_.reset();
    cameraModule_->cameraScroll_.reset();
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
    levelModule_->shaftWorkService_.reset();
    levelModule_->offlineIncomePopups_.reset();
    levelModule_->shaftWorkViews_.reset();
    levelModule_->shaftLevelUpService_.reset();
    levelModule_->noAdsService_.reset();
    levelModule_->removeProgressPopupManager_.reset();
    levelModule_->removeProgressPopups_.reset();
    levelModule_->campaignManager_.reset();
    unattendedEventEntry_.Dispose();
    levelModule_->eventMaxWorkerLevel_.reset();
    levelModule_->eventServiceHelper_.reset();
    levelModule_->shaftAutomateService_.reset();
    windowsModule_->worldUIService_.reset();
    hudModule_->surpriseNotificationManager_.reset();
    hudModule_->sidebarsController_.reset();
    hudModule_->gameHudMethods_.reset();
    hudModule_->gameHudInitializer_.reset();
    windowsModule_->gameHudEvents_.reset();
    windowsModule_->gameHudInterface_.reset();
    windowsModule_->windowController_.reset();
    windowsModule_->windowTemplates_.reset();
    windowsModule_->windowControllerFactory_.reset();
    windowsModule_->uiUnlockService_.reset();
    balanceModule_->wheelInfoService_.reset();
    fieldModule_->gemsInfoProvider_.reset();
    purchasesModule_->userPaymentCriteriaCalculateService_.reset();
    rewardsModule_->rewardSystem_.reset();
    rewardsModule_->rewardPayment_.reset();
    rewardsModule_->rewardChests_.reset();
    rewardsModule_->dailyRewardsService_.reset();
    balanceModule_->resourceTaker_.reset();
    balanceModule_->resourceUtility_.reset();
    balanceModule_->resourceGiver_.reset();
    balanceModule_->miniGameEvents_.reset();
    balanceModule_->shaftCalculatedInfoProvider_.reset();
    balanceModule_->shaftBonusLevelFormulaInfo_.reset();
    presentationsModule_->environmentOptimizations_.reset();
    presentationsModule_->entityWorldPresentation_.reset();
    entityViewsModule_->entityUiPresentation_.reset();
    entityViewsModule_->uiBlackoutService_.reset();
    entityViewsModule_->platformSpawner_.reset();
    entityViewsModule_->entityWorldViewSpawner_.reset();
    entityViewsModule_->entityUiViewTemplates_.reset();
    entityViewsModule_->entityUiViewSpawner_.reset();
    balanceModule_->shaftAutomationNeeds_.reset();
    fieldModule_->shaftAutomationInfoCalculator_.reset();
    progressAndAuthPopups_.reset();
    settingsPopupsModule_->iapRestoreService_.reset();
    popupsModule_->popupController_.reset();
    popupsModule_->popupTemplates_.reset();
    popupsModule_->popupControllerFactory_.reset();
    miningModule_->levelEventsService_.reset();
    miningModule_->saveUserDataService_.reset();
    miningModule_->freeChestInfo_.reset();
    miningModule_->chestContentInfoService_.reset();
    levelModule_->progressHistoryService_.reset();
    balanceModule_->freeTimeAccelerationInfo_.reset();
    fieldModule_->dailyJettonsInfoService_.reset();
    fieldModule_->localeInfo_.reset();
    miningModule_->miningService_.reset();
    miningModule_->miningGameData_.reset();
    miningModule_->mysteryBarrelSpawner_.reset();
    miningModule_->mysteryBarrelInfo_.reset();
    levelModule_->adsDoubleIncomeService_.reset();
    miningModule_->rewardedAdService_.reset();
    adsModule_->adsAnalytics_.reset();
    adsModule_->adSkipSignal_.reset();
    adsModule_->impressions_.reset();
    dragModule_->entityDragService_.reset();
    levelModule_->wizardSpawner_.reset();
    levelModule_->freeWorkerSpawner_.reset();
    levelModule_->cannonUiService_.reset();
    levelModule_->downtimeService_.reset();
    balanceModule_->paidWorkerSpawner_.reset();
    balanceModule_->barrelSpawner_.reset();
    miningModule_->miningViewProvider_.reset();
    balanceModule_->barrelArrivalView_.reset();
    balanceModule_->baseTransition_.reset();
    balanceModule_->spawnPositionProvider_.reset();
    fieldModule_->pauseWindowController_.reset();
    fieldModule_->timeAccelerationService_.reset();
    fieldModule_->cardsUnlockChecker_.reset();
    fieldModule_->legendaryItemUpgradeService_.reset();
    fieldModule_->rareItemUpgradeService_.reset();
    fieldModule_->upgradeCardService_.reset();
    fieldModule_->tutorialService_.reset();
    fieldModule_->levelStateChanged_.reset();
    levelModule_->pathfindingUnlockService_.reset();
    levelModule_->gameInfoLogger_.reset();
    balanceModule_->levelManager_.reset();
    balanceModule_->surpriseService_.reset();
    balanceModule_->surpriseScores_.reset();
    balanceModule_->surpriseWeightFormulaInfo_.reset();
    balanceModule_->surpriseHistory_.reset();
    balanceModule_->cannonInfoProvider_.reset();
    balanceModule_->scrollsInfoProvider_.reset();
    balanceModule_->eventChestFormulaInfo_.reset();
    balanceModule_->eventRewardFromRockFormulaInfo_.reset();
    balanceModule_->historyWeightFormulaInfo_.reset();
    balanceModule_->chainPromotionFormulaInfo_.reset();
    balanceModule_->randomScrollsFormulaInfo_.reset();
    balanceModule_->rewardViewInfoService_.reset();
    balanceModule_->universalRewardFormulaInfo_.reset();
    balanceModule_->storageMiniGameFormulaInfo_.reset();
    balanceModule_->eventCrownRewardFormulaInfo_.reset();
    balanceModule_->eventRatingFormulaInfo_.reset();
    balanceModule_->rewardFromRockFillFormulaInfo_.reset();
    balanceModule_->mysteryBarrelFormulaInfo_.reset();
    balanceModule_->randomCardsService_.reset();
    balanceModule_->chestFormulaInfo_.reset();
    balanceModule_->shaftFormulaInfo_.reset();
    balanceModule_->formulaEngine_.reset();
    balanceModule_->formulaStateViews_.reset();
    balanceModule_->workerInfoProvider_.reset();
    fieldModule_->entityDamageAndHealthInfoProvider_.reset();
    fieldModule_->zonesService_.reset();
    fieldModule_->pathfindingInfoService_.reset();
    fieldModule_->neighbourInfoService_.reset();
    fieldModule_->workersOnFieldFacts_.reset();
    fieldModule_->field_.reset();
    fieldModule_->levelStateProvider_.reset();
    fieldModule_->legendaryItemsInfoProvider_.reset();
    fieldModule_->rareItemsInfoProvider_.reset();
    fieldModule_->magicLevelInfoProvider_.reset();
    fieldModule_->damageBoosterInfoProvider_.reset();
    fieldModule_->cardInfoProvider_.reset();
    fieldModule_->entityStateChanged_.reset();
    fieldModule_->portalRewardsService_.reset();
}

GameContext* GameContext::Instance() {
    return CurrentRoot();
}

ProjectContext& GameContext::Parent() const {
    if (parent_ == nullptr) {
        throw std::logic_error("the game scene's root is not linked to a global root");
    }
    return *parent_;
}

void GameContext::InitializeBindings() {
    if (Level().gameInfoLogger_ != nullptr) {
        throw std::logic_error("the scene services are built once");
    }
    // First: the HUD, the card popups and the event rewards ask it, and it reads the scene only
    // when the mode is entered.
    Adventure().BindAdventure();
    Popups().BindPopups();
    ItemUpgradePopups().BindItemUpgradePopups();
    SettingsPopups().BindSettingsPopups();
    AccountPopups().BindAccountPopups();
    SupportPopups().BindSupportPopups();
    fieldModule_->Bind();
    EntityViews().BindEntityViews();
    Presentations().BindPresentations();
    Analytics().BindAnalytics();
    balanceModule_->Bind();
    Camera().BindCameraAndInput();
    Drag().BindDragService();
    Level().BindLevelServices();
    Drag().BindDropAndEffects();
    // The rewards before the banners: the VIP subscription there renews the daily rewards.
    Rewards().BindRewards();
    Promotions().BindPromotions();
    // The purchases before the banners: the VIP subscription there buys through them.
    Purchases().BindPurchases();
    Banners().BindBalloonsAndBanners();
    Portal().BindTapsPortalAndSound();
    // The surprise pays with the rewarded ads and the chests, and closes at a level load.
    balanceModule_->BindSurprise();
    FieldPopups().BindFieldPopups();
    Ads().BindAds();
    Hud().BindHud();
}

void GameContext::Link() {
    parent_ = ProjectContext::Instance();
    CurrentRoot() = this;
    if (parent_ == nullptr) {
        throw std::logic_error("there is no global root to link the game scene to");
    }
}

void GameContext::Update() {
    if (!isInitialized_) {
        return;
    }
    Parent().Platform().AnrManager().Tick();
    const auto deltaTime = static_cast<float>(platform::time::FrameClock::Current().DeltaTime());
    Mining().MiningService().Tick(deltaTime);
    Level().ShaftWorkService().Tick(deltaTime);
    Level().FreeWorkerSpawner().Tick();
    Balance().BarrelSpawner().Tick();
    Mining().MysteryBarrelSpawner().Tick();
    Camera().CameraScroll().Tick();
}

void GameContext::LateUpdate() {
    if (!isInitialized_) {
        return;
    }
    Field().GemsInfoProvider().LateTick();
    // The automation unlock has no change stream of its own: it is looked at every frame.
    Level().ShaftAutomateService().Tick();
    EntityViews().EntityUiPresentation().LateTick();
}

void GameContext::OnDestroy() {
    Teardown();
}

}  // namespace tobrins::startup
