/*
 * Finishes taking the scene apart once ReleaseServices has cleared the services that use what is
 * left. It starts with the HUD and the windows, passes through rewards, views, popups, mining and
 * level services, and ends with the formulas, the field and the data providers. The fields lie in
 * several modules that take turns, so the module objects have to stay in place until the end.
 * Resetting an empty smart pointer does nothing, so a field that was not filled needs no test,
 * whereas the modules must exist.
 */
#include "startup/roots/GameContext.h"

#include "ads/AdSkipSignal.h"
#include "ads/IAdsAnalytics.h"
#include "ads/IAdsDoubleIncomeService.h"
#include "ads/IImpressions.h"
#include "ads/IRewardedAdService.h"
#include "analytics/MiniGameEvents.h"
#include "analytics/events/AdsEvents.h"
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
#include "balance/RandomCardsService.h"
#include "balance/RandomScrollsFormulaInfo.h"
#include "balance/RareItemUpgradeService.h"
#include "balance/RareItemsInfoProvider.h"
#include "balance/RewardFromRockFillFormulaInfo.h"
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
#include "field/BarrelSpawner.h"
#include "field/BaseTransition.h"
#include "field/CannonUiService.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/FreeWorkerSpawner.h"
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
#include "field/ShaftAutomationInfoCalculator.h"
#include "field/ShaftAutomationNeeds.h"
#include "field/SpawnPositionProvider.h"
#include "field/WizardSpawner.h"
#include "field/WorkersOnFieldFacts.h"
#include "field/ZonesService.h"
#include "field/view/EntityDragService.h"
#include "field/view/EntityUiPresentation.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/EntityWorldPresentation.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/EnvironmentOptimizations.h"
#include "field/view/GridMiningViewProvider.h"
#include "field/view/PlatformSpawner.h"
#include "field/view/WorldBarrelArrivalView.h"
#include "meta/cards/ICardsUnlockChecker.h"
#include "meta/cards/UpgradeCardService.h"
#include "analytics/events/DailyEvents.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "meta/downtime/DowntimeService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/IRewardChests.h"
#include "meta/rewards/PortalRewardsService.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/ResourceTaker.h"
#include "meta/rewards/ResourceUtility.h"
#include "meta/rewards/RewardPayment.h"
#include "meta/surprise/SurpriseService.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "promotions/UserPaymentCriteriaCalculateService.h"
#include "startup/GameInfoLogger.h"
#include "startup/roots/ProgressAndAuthPopups.h"
#include "startup/roots/game/AdsModule.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/EntityViewsModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/HudModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PresentationsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/RewardsModule.h"
#include "startup/roots/game/SettingsPopupsModule.h"
#include "startup/roots/game/TutorialModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "state/FormulaStateViews.h"
#include "state/ProgressHistoryService.h"
#include "state/PruvoSaveUserDataService.h"
#include "tutorial/TutorialService.h"
#include "tutorial/factory/TutorialNodeServices.h"
#include "tutorial/runtime/TutorialActivityService.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/rewards/RewardSystem.h"
#include "ui/root/PauseWindowController.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/window/GameHudEvents.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/WorldUIService.h"
#include "ui/window/gamehud/GameHudInitializer.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/gamehud/GameHudMethods.h"
#include "ui/window/gamehud/MarkersNotificationsService.h"
#include "ui/window/gamehud/SidebarsController.h"
#include "ui/window/gamehud/SurpriseNotificationManager.h"

namespace tobrins::startup {

// The second half of the scene services' release, in the order it goes on in.
void GameContext::ReleaseRemainingServices() {
    windowsModule_->worldUIService_.reset();
    // The activity goes near the start, while tutorialService_ and tutorialNodeServices_ live on
    // until the field module's services are cleared.
    tutorialModule_->tutorialActivityService_.reset();
    hudModule_->surpriseNotificationManager_.reset();
    hudModule_->sidebarsController_.reset();
    // Emptied with Clear where its neighbours are reset, and at a point where the HUD methods and
    // the HUD interface still exist.
    hudModule_->jettonsAnimation_.Clear();
    hudModule_->gameHudMethods_.reset();
    hudModule_->gameHudInitializer_.reset();
    hudModule_->markersNotificationsService_.reset();
    windowsModule_->gameHudEvents_.reset();
    // May be empty already, which BindTapsPortalAndSound allows for by testing it. The sound
    // emitter, which takes its back-to-game stream when there is one, went in the first half.
    windowsModule_->gameHudInterface_.reset();
    // The controller goes before its templates and its factory, the same order as for the popups
    // further down.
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
    rewardsModule_->dailyRewardsEvents_.reset();
    rewardsModule_->dailyRewardsService_.reset();
    balanceModule_->resourceTaker_.reset();
    balanceModule_->resourceUtility_.reset();
    // The portal rewards and the tap actions were built with this giver, and both are gone. It
    // also outlasts the reward system, the reward payment and the resource taker cleared above.
    balanceModule_->resourceGiver_.reset();
    balanceModule_->miniGameEvents_.reset();
    balanceModule_->shaftCalculatedInfoProvider_.reset();
    balanceModule_->shaftBonusLevelFormulaInfo_.reset();
    // These two go in the reverse of BindPresentations, which creates the world presentation
    // first.
    presentationsModule_->environmentOptimizations_.reset();
    // Built on the world view spawner and on entityStateChanged_, so the spawner is released below
    // it and entityStateChanged_ stays almost to the end.
    presentationsModule_->entityWorldPresentation_.reset();
    entityViewsModule_->entityUiPresentation_.reset();
    entityViewsModule_->uiBlackoutService_.reset();
    entityViewsModule_->platformSpawner_.reset();
    // Its view streams went to the sound emitter and its address to the portal logic, both cleared
    // in the first half. The world presentation above was built on it too.
    entityViewsModule_->entityWorldViewSpawner_.reset();
    entityViewsModule_->entityUiViewTemplates_.reset();
    entityViewsModule_->entityUiViewSpawner_.reset();
    balanceModule_->shaftAutomationNeeds_.reset();
    fieldModule_->shaftAutomationInfoCalculator_.reset();
    // A member of the context and not of a module. It goes while the popup controller still
    // exists.
    progressAndAuthPopups_.reset();
    popupsModule_->popupController_.reset();
    popupsModule_->popupTemplates_.reset();
    // The factory holds creators registered during binding, the portal popup's among them. They
    // look services up when they run, and some of those, such as the portal logic, are already
    // gone, so no popup may be created once the release has begun.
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
    // These two complete the ads module, whose banner and interstitial services went in the first
    // half. The rewarded ad service goes just before them, though it belongs to the mining module.
    adsModule_->adSkipSignal_.reset();
    adsModule_->adsEvents_.reset();
    // The part of dragModule_ that the first half kept back.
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
    // Stays until the spawners of wizards, workers and barrels above are gone. The reset of a new
    // spawner that asks it for positions belongs above this line.
    balanceModule_->spawnPositionProvider_.reset();
    fieldModule_->pauseWindowController_.reset();
    fieldModule_->timeAccelerationService_.reset();
    fieldModule_->cardsUnlockChecker_.reset();
    fieldModule_->legendaryItemUpgradeService_.reset();
    fieldModule_->rareItemUpgradeService_.reset();
    fieldModule_->upgradeCardService_.reset();
    fieldModule_->tutorialService_.reset();
    fieldModule_->tutorialNodeServices_.reset();
    fieldModule_->levelStateChanged_.reset();
    levelModule_->pathfindingUnlockService_.reset();
    levelModule_->gameInfoLogger_.reset();
    // The portal's level callbacks, the portal popup's lookup of the next level and the sound
    // emitter's level-loaded source all go through LevelManager(), so the manager has to outlast
    // the portal logic and the emitter.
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
    // The formula infos of this function are cleared by now, from shaftBonusLevelFormulaInfo_ near
    // the top to shaftFormulaInfo_ just above. The engine follows them and goes before the state
    // views; keep a new formula info above it.
    balanceModule_->formulaEngine_.reset();
    balanceModule_->formulaStateViews_.reset();
    balanceModule_->workerInfoProvider_.reset();
    fieldModule_->entityDamageAndHealthInfoProvider_.reset();
    fieldModule_->zonesService_.reset();
    fieldModule_->pathfindingInfoService_.reset();
    fieldModule_->neighbourInfoService_.reset();
    fieldModule_->workersOnFieldFacts_.reset();
    // The portal logic and the tap actions were given the field. It is kept until the zone,
    // pathfinding, neighbour and worker services above are gone too.
    fieldModule_->field_.reset();
    fieldModule_->levelStateProvider_.reset();
    fieldModule_->legendaryItemsInfoProvider_.reset();
    fieldModule_->rareItemsInfoProvider_.reset();
    fieldModule_->magicLevelInfoProvider_.reset();
    fieldModule_->damageBoosterInfoProvider_.reset();
    fieldModule_->cardInfoProvider_.reset();
    // The world presentation was built on it and the sound emitter on its change stream, so it is
    // among the last to go.
    fieldModule_->entityStateChanged_.reset();
    // The portal logic's rewards were built with this service, and so is each portal popup
    // controller, hence its place at the end. The fields reset here are now empty, so destroying
    // the module objects later cannot take these services down in another order.
    fieldModule_->portalRewardsService_.reset();
}

}  // namespace tobrins::startup
