#include "startup/roots/GameContext.h"

#include "ads/NotificationManager.h"
#include "ads/NotificationPermissionManager.h"
#include "analytics/AnrAnalyticsBridge.h"
#include "analytics/AnrManager.h"
#include "analytics/AnrStateManager.h"
#include "analytics/TobrinsAdRevenueBridge.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "field/view/EntityClickService.h"
#include "meta/minigames/VudovoravService.h"
#include "meta/rateus/RateUsService.h"
#include "promotions/PromotionsStartEventHandler.h"
#include "ui/popup/activation/OnEntityClickedActionService.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/popup/shaftactivate/ShaftActivationService.h"
#include "ui/popup/zoneunlock/ZoneUnlockService.h"
#include "ui/sound/AudioVibroEmitter.h"

#include <stdexcept>

#include "ads/BannerUiResizer.h"
#include "ads/IAdsDoubleIncomeService.h"
#include "ads/IRewardedAdService.h"
#include "ads/NoAdsService.h"
#include "ads/OfferwallFacade.h"
#include "ads/OfflineIncomePopups.h"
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
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/MainEntityDamageAndHealthInfoProvider.h"
#include "balance/MysteryBarrelFormulaInfo.h"
#include "balance/MysteryBarrelInfo.h"
#include "balance/RandomCardsService.h"
#include "balance/RandomScrollsFormulaInfo.h"
#include "balance/RareItemsInfoProvider.h"
#include "balance/RewardFromRockFillFormulaInfo.h"
#include "balance/RewardFromRockInfoProvider.h"
#include "balance/ScrollsInfoProvider.h"
#include "balance/ShaftBonusLevelFormulaInfo.h"
#include "balance/ShaftCalculatedInfoProvider.h"
#include "balance/ShaftFormulaInfo.h"
#include "balance/StorageMiniGameFormulaInfo.h"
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
#include "field/ShaftAutomateService.h"
#include "field/ShaftAutomationCardUpgradeNotificationService.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "field/ShaftAutomationNeeds.h"
#include "field/ShaftLevelUpService.h"
#include "field/ShaftWorkService.h"
#include "field/SpawnPositionProvider.h"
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
#include "meta/surprise/SurpriseService.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/time/FrameClock.h"
#include "platform/world/Physics.h"
#include "promotions/CriteriaInfo.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/MegaPromotionsViewService.h"
#include "promotions/PromotionMultiContentController.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsViewService.h"
#include "server/CampaignManager.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressPopupManager.h"
#include "server/ServerProfileManager.h"
#include "shop/IAPRestoreService.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/GameInfoLogger.h"
#include "startup/roots/ProgressAndAuthPopups.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/TeardownSequence.h"
#include "state/FormulaStateViews.h"
#include "state/ProgressHistoryService.h"
#include "state/PruvoSaveUserDataService.h"
#include "tutorial/TutorialService.h"
#include "ui/banners/BannerController.h"
#include "ui/common/EmitterController.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/cardupgrade/LegendaryItemUpgradeService.h"
#include "ui/popup/cardupgrade/RareItemUpgradeService.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/ChestService.h"
#include "ui/rewards/RewardSystem.h"
#include "ui/rewards/event/GiveEventRewardsService.h"
#include "ui/root/PauseWindowController.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/window/GameHudEvents.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/WorldUIService.h"
#include "ui/window/gamehud/GameHudInitializer.h"
#include "ui/window/gamehud/GameHudInteractions.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/gamehud/GameHudMethods.h"
#include "ui/window/gamehud/SidebarsController.h"
#include "ui/window/resourceview/ResourceEmitterSender.h"
#include "ui/window/resourceview/ResourceWindowMethods.h"

namespace tobrins::startup {

namespace {

GameContext*& CurrentRoot() {
    static GameContext* root = nullptr;
    return root;
}

}  // namespace

GameContext::GameContext() = default;

GameContext::GameContext(Settings settings) : settings_(settings) {}

GameContext::~GameContext() {
    startRoutine_ = {};
    if (CurrentRoot() == this) {
        CurrentRoot() = nullptr;
    }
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

startup::GameInfoLogger& GameContext::GameInfoLogger() const {
    return Scene(gameInfoLogger_, "GameInfoLogger");
}

balance::IEntityHealthInfoProvider& GameContext::IEntityHealthInfoProvider() const {
    return EntityDamageAndHealthInfoProvider();
}

balance::IEntityDamageInfoProvider& GameContext::IEntityDamageInfoProvider() const {
    return EntityDamageAndHealthInfoProvider();
}

balance::IFormulaEngine& GameContext::IFormulaEngine() const {
    return FormulaEngine();
}

balance::IShaftInfoProvider& GameContext::IShaftInfoProvider() const {
    return ShaftCalculatedInfoProvider();
}

ads::INoAdsService& GameContext::INoAdsService() const {
    return Scene(noAdsService_, "NoAdsService");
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
    Parent().AnrManager().Tick();
    const auto deltaTime = static_cast<float>(platform::time::FrameClock::Current().DeltaTime());
    MiningService().Tick(deltaTime);
    ShaftWorkService().Tick(deltaTime);
    FreeWorkerSpawner().Tick();
    BarrelSpawner().Tick();
    MysteryBarrelSpawner().Tick();
    CameraScroll().Tick();
}

void GameContext::LateUpdate() {
    if (!isInitialized_) {
        return;
    }
    GemsInfoProvider().LateTick();
    // The automation unlock has no change stream of its own: it is looked at every frame.
    ShaftAutomateService().Tick();
    EntityUiPresentation().LateTick();
}

void GameContext::OnDestroy() {
    Teardown();
}

}  // namespace tobrins::startup
