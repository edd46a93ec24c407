#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "startup/roots/IContext.h"
#include "startup/roots/IParent.h"
#include "startup/roots/ISuccessor.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/RequiredService.h"

namespace tobrins::analytics {
class AnrAnalyticsBridge;
class AnrStateManager;
class TobrinsAdRevenueBridge;
}  // namespace tobrins::analytics
namespace tobrins::ads {
class NotificationManager;
class NotificationPermissionManager;
class BannerUiResizer;
class IAdsDoubleIncomeService;
class INoAdsService;
class IRewardedAdService;
class NoAdsService;
class OfflineIncomePopups;
}  // namespace tobrins::ads
namespace tobrins::balance {
class CannonInfoProvider;
class CardInfoProvider;
class ChainPromotionFormulaInfo;
class ChestContentInfoService;
class ChestFormulaInfo;
class DailyJettonsInfoService;
class EntityDamageBoosterInfoProvider;
class EventChestFormulaInfo;
class EventCrownRewardFormulaInfo;
class EventRatingFormulaInfo;
class EventRewardFromRockFormulaInfo;
class FormulaEngine;
class FreeChestInfo;
class FreeTimeAccelerationInfo;
class GemsInfoProvider;
class HistoryWeightFormulaInfo;
class IEntityDamageInfoProvider;
class IEntityHealthInfoProvider;
class IFormulaEngine;
class ILocaleInfo;
class IShaftInfoProvider;
class LegendaryItemsInfoProvider;
class MagicLevelInfoProvider;
class RandomCardsService;
class MainEntityDamageAndHealthInfoProvider;
class MysteryBarrelFormulaInfo;
class MysteryBarrelInfo;
class RandomScrollsFormulaInfo;
class RareItemsInfoProvider;
class RewardFromRockFillFormulaInfo;
class RewardFromRockInfoProvider;
class ScrollsInfoProvider;
class ShaftBonusLevelFormulaInfo;
class ShaftCalculatedInfoProvider;
class ShaftFormulaInfo;
class StorageMiniGameFormulaInfo;
class UniversalRewardFormulaInfo;
class WheelInfoService;
class WorkerInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::events {
class EventRewardConfigsProvider;
class EventMaxWorkerLevel;
class EventServiceHelper;
class EventsHistory;
class EventsHistoryUtil;
}  // namespace tobrins::events
namespace tobrins::field {
class BarrelSpawner;
class BaseTransition;
class CannonUiService;
class EntityDropService;
class EntityFilled;
class EntityStateChanged;
class EntityTransitionRequested;
class Field;
class FormulaEngineZoneIndexOverrider;
class FreeWorkerSpawner;
class IActivationRequestService;
class ICannonUiView;
class LevelEventsService;
class LevelManager;
class LevelStateChanged;
class LevelStateProvider;
class MiningGameData;
class MiningService;
class MysteryBarrelSpawner;
class NeighbourInfoService;
class PaidWorkerSpawner;
class PathfindingInfoService;
class PathfindingUnlockService;
class RewardFromRockFiller;
class ShaftAutomateService;
class ShaftAutomationCardUpgradeNotificationService;
class ShaftAutomationInfoCalculator;
class ShaftAutomationNeeds;
class ShaftLevelUpService;
class ShaftWorkService;
class SpawnPositionProvider;
class WizardBoostService;
class WizardSpawner;
class WorkersOnFieldFacts;
class WorldSizeProvider;
class ZonesService;
}  // namespace tobrins::field
namespace tobrins::field::view {
class EntityClickService;
class VibrationController;
class CameraController;
class CameraRectInfo;
class CameraScroll;
class CameraService;
class EntityColliderService;
class InputEntityProvider;
class InputEventsListener;
class InputEventsService;
class WorldCamera;
class EntityDragService;
class EntityUiPresentation;
class EntityUiViewSpawner;
class EntityWorldPresentation;
class EnvironmentOptimizations;
class EntityWorldViewSpawner;
class PlatformSpawner;
class GridMiningViewProvider;
class WorldBarrelArrivalView;
class ShaftWorkViews;
class HighlightEffectService;
class WorldPositionAnimatedTransitionService;
class MergeHighlightEffectService;
class MergeEffectService;
class LevelUpEffectService;
class BoosterEffectsService;
}  // namespace tobrins::field::view
namespace tobrins::meta::cards {
class ICardsUnlockChecker;
class UpgradeCardService;
}  // namespace tobrins::meta::cards
namespace tobrins::meta::chests {
class ChestOpening;
class ChestService;
}  // namespace tobrins::meta::chests
namespace tobrins::meta::cones {
class ConesRewardLineInfoProvider;
}
namespace tobrins::meta::piggybank {
class PiggyBankService;
}
namespace tobrins::meta::downtime {
class DowntimeService;
class TimeAccelerationService;
}  // namespace tobrins::meta::downtime
namespace tobrins::meta::minigames {
class VudovoravService;
}
namespace tobrins::meta::rateus {
class RateUsService;
}
namespace tobrins::ui::popup::portal {
class PortalActivationLogic;
}
namespace tobrins::ui::popup::shaftactivate {
class ShaftActivationService;
}
namespace tobrins::ui::popup::zoneunlock {
class ZoneUnlockService;
}
namespace tobrins::ui::sound {
class AudioVibroEmitter;
}
namespace tobrins::meta::rewards {
class IRewardChests;
class PortalRewardsService;
class ResourceGiver;
class RewardPayment;
class ResourceTaker;
class ResourceUtility;
}  // namespace tobrins::meta::rewards
namespace tobrins::analytics {
class IAnalytics;
class MiniGameEvents;
}  // namespace tobrins::analytics
namespace tobrins::meta::dailyrewards {
class DailyRewardsService;
}
namespace tobrins::ui::rewards {
class ChestService;
class RewardSystem;
}  // namespace tobrins::ui::rewards
namespace tobrins::ui::rewards::event {
class GiveEventRewardsService;
}
namespace tobrins::ui::popup::rewards {
class RewardViewCreator;
}
namespace tobrins::meta::surprise {
class SurpriseService;
}
namespace tobrins::platform::input {
class InputRouter;
}
namespace tobrins::ui::common {
class EmitterController;
}
namespace tobrins::ui::window::resourceview {
class ResourceEmitterSender;
}
namespace tobrins::platform::world {
class Physics;
}
namespace tobrins::promotions {
class CriteriaInfo;
class PromotionsStartEventHandler;
class PromotionsController;
class PromotionsViewService;
}  // namespace tobrins::promotions
namespace tobrins::shop {
class IAPRestoreService;
class VIPSubscriptionService;
}  // namespace tobrins::shop
namespace tobrins::ui::banners {
class BannerController;
}
namespace tobrins::server {
class AuthorizationService;
class CampaignManager;
class IAuthorizationStateProvider;
class IRemoveProgressPopups;
class RemoveProgressPopupManager;
class SessionClientDataProvider;
}  // namespace tobrins::server
namespace tobrins::state {
class FormulaStateViews;
class ProgressHistoryService;
class PruvoSaveUserDataService;
}  // namespace tobrins::state
namespace tobrins::tutorial {
class TutorialService;
}
namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}
namespace tobrins::field {
class WorldEntityContainer;
}
namespace tobrins::ui {
class PauseWindowController;
class UIBlackoutService;
class UIBlockerService;
class UIProvider;
}  // namespace tobrins::ui
namespace tobrins::ui::common {
class UIUnlockService;
}
namespace tobrins::ui::window {
class GameHudEvents;
class WindowController;
class WindowControllerFactory;
class WorldUIService;
}  // namespace tobrins::ui::window
namespace tobrins::ui::window::gamehud {
class GameHudInitializer;
class GameHudInterface;
class GameHudMethods;
class SidebarsController;
}  // namespace tobrins::ui::window::gamehud
namespace tobrins::ui::popup::activation {
class OnEntityClickedActionService;
}
namespace tobrins::ui::popup {
class PopupController;
class PopupControllerFactory;
}  // namespace tobrins::ui::popup
namespace tobrins::ui::popup::cardupgrade {
class LegendaryItemUpgradeService;
class RareItemUpgradeService;
}  // namespace tobrins::ui::popup::cardupgrade

namespace tobrins::config {
class RewardViewInfoService;
}
namespace tobrins::ads {
class OfferwallFacade;
}
namespace tobrins::events {
class EventRatingService;
class RealRatingService;
class RewardsForKeysService;
}  // namespace tobrins::events
namespace tobrins::meta::cones {
class ConesUiService;
}
namespace tobrins::promotions {
class MegaPromotionsController;
class MegaPromotionsViewService;
class PromotionMultiContentController;
}  // namespace tobrins::promotions
namespace tobrins::ui::window::gamehud {
class GameHudInteractions;
}
namespace tobrins::ui::window::resourceview {
class ResourceWindowMethods;
}

namespace tobrins::startup {

class GameInfoLogger;
class ProgressAndAuthPopups;
class StartupSequence;

}  // namespace tobrins::startup

namespace tobrins::startup {

// The composition root of the game scene "1.Game": made with the scene and destroyed with it, at
// every load. When the scene starts it links to the global root, builds the scene services in one
// fixed order, hands a few of them to global services, initialises them in their order and only
// then starts ticking. When the scene goes it disposes them in their order.
//
// The global root's services are reached through Parent().
class GameContext final : public platform::engine::Behaviour,
                          public IContext,
                          public IParent<ProjectContext>,
                          public ISuccessor<ProjectContext> {
public:
    struct Settings {
        // When set, a start of the scene that fails quits the application with this code (a run
        // that nobody watches must not wait for ever).
        std::optional<int> ExitCodeOnFailure;
        // The window's pointer input after the UI has had its pick; none in a run without a window.
        platform::input::InputRouter* Input = nullptr;
    };

    // Out of line: building the members may need to destroy them, which needs the services' types.
    GameContext();
    explicit GameContext(Settings settings);
    ~GameContext() override;
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The scene root that started last; nullptr once it is gone.
    static GameContext* Instance();

    // Throws std::logic_error before the scene has linked to the global root.
    ProjectContext& Parent() const override;

    // Builds the scene services, in their order. Called once, by the start, after linking.
    void InitializeBindings();
    void BindRewards();
    void BindTapsPortalAndSound();
    // The field's zone unlock and shaft activation with their popups, and the chest contents popup.
    void BindFieldPopups();

    // True from the end of the start until the teardown: the scene ticks only then.
    bool IsInitialized() const { return isInitialized_; }
    // The start still running or done; nullptr before the scene started.
    const StartupSequence* StartSteps() const { return startSequence_.get(); }

    meta::rewards::PortalRewardsService& PortalRewardsService() const {
        return Scene(portalRewardsService_, "PortalRewardsService");
    }
    balance::CardInfoProvider& CardInfoProvider() const {
        return Scene(cardInfoProvider_, "CardInfoProvider");
    }
    balance::EntityDamageBoosterInfoProvider& DamageBoosterInfoProvider() const {
        return Scene(damageBoosterInfoProvider_, "DamageBoosterInfoProvider");
    }
    balance::MagicLevelInfoProvider& MagicLevelInfoProvider() const {
        return Scene(magicLevelInfoProvider_, "MagicLevelInfoProvider");
    }
    balance::RareItemsInfoProvider& RareItemsInfoProvider() const {
        return Scene(rareItemsInfoProvider_, "RareItemsInfoProvider");
    }
    balance::LegendaryItemsInfoProvider& LegendaryItemsInfoProvider() const {
        return Scene(legendaryItemsInfoProvider_, "LegendaryItemsInfoProvider");
    }
    field::EntityStateChanged& EntityStateChanged() const {
        return Scene(entityStateChanged_, "EntityStateChanged");
    }
    field::LevelStateProvider& LevelStateProvider() const {
        return Scene(levelStateProvider_, "LevelStateProvider");
    }
    field::Field& Field() const { return Scene(field_, "Field"); }
    field::NeighbourInfoService& NeighbourInfoService() const {
        return Scene(neighbourInfoService_, "NeighbourInfoService");
    }
    field::PathfindingInfoService& PathfindingInfoService() const {
        return Scene(pathfindingInfoService_, "PathfindingInfoService");
    }
    field::ZonesService& ZonesService() const { return Scene(zonesService_, "ZonesService"); }
    // The main game's damage and health, or the event's health on top of it.
    balance::MainEntityDamageAndHealthInfoProvider& EntityDamageAndHealthInfoProvider() const {
        return Scene(entityDamageAndHealthInfoProvider_, "EntityDamageAndHealthInfoProvider");
    }
    balance::IEntityHealthInfoProvider& IEntityHealthInfoProvider() const;
    balance::IEntityDamageInfoProvider& IEntityDamageInfoProvider() const;
    balance::WorkerInfoProvider& WorkerInfoProvider() const {
        return Scene(workerInfoProvider_, "WorkerInfoProvider");
    }
    balance::FormulaEngine& FormulaEngine() const { return Scene(formulaEngine_, "FormulaEngine"); }
    balance::IFormulaEngine& IFormulaEngine() const;
    balance::ShaftFormulaInfo& ShaftFormulaInfo() const {
        return Scene(shaftFormulaInfo_, "ShaftFormulaInfo");
    }
    balance::ChestFormulaInfo& ChestFormulaInfo() const {
        return Scene(chestFormulaInfo_, "ChestFormulaInfo");
    }
    balance::RandomCardsService& RandomCardsService() const {
        return Scene(randomCardsService_, "RandomCardsService");
    }
    balance::MysteryBarrelFormulaInfo& MysteryBarrelFormulaInfo() const {
        return Scene(mysteryBarrelFormulaInfo_, "MysteryBarrelFormulaInfo");
    }
    balance::RewardFromRockFillFormulaInfo& RewardFromRockFillFormulaInfo() const {
        return Scene(rewardFromRockFillFormulaInfo_, "RewardFromRockFillFormulaInfo");
    }
    balance::EventRatingFormulaInfo& EventRatingFormulaInfo() const {
        return Scene(eventRatingFormulaInfo_, "EventRatingFormulaInfo");
    }
    balance::EventCrownRewardFormulaInfo& EventCrownRewardFormulaInfo() const {
        return Scene(eventCrownRewardFormulaInfo_, "EventCrownRewardFormulaInfo");
    }
    balance::StorageMiniGameFormulaInfo& StorageMiniGameFormulaInfo() const {
        return Scene(storageMiniGameFormulaInfo_, "StorageMiniGameFormulaInfo");
    }
    balance::UniversalRewardFormulaInfo& UniversalRewardFormulaInfo() const {
        return Scene(universalRewardFormulaInfo_, "UniversalRewardFormulaInfo");
    }
    config::RewardViewInfoService& RewardViewInfoService() const {
        return Scene(rewardViewInfoService_, "RewardViewInfoService");
    }
    balance::RandomScrollsFormulaInfo& RandomScrollsFormulaInfo() const {
        return Scene(randomScrollsFormulaInfo_, "RandomScrollsFormulaInfo");
    }
    balance::ChainPromotionFormulaInfo& ChainPromotionFormulaInfo() const {
        return Scene(chainPromotionFormulaInfo_, "ChainPromotionFormulaInfo");
    }
    balance::HistoryWeightFormulaInfo& HistoryWeightFormulaInfo() const {
        return Scene(historyWeightFormulaInfo_, "HistoryWeightFormulaInfo");
    }
    // The two event readers exist in a live event only; nullptr in the main game.
    balance::EventRewardFromRockFormulaInfo* EventRewardFromRockFormulaInfo() const {
        return eventRewardFromRockFormulaInfo_.get();
    }
    balance::EventChestFormulaInfo* EventChestFormulaInfo() const { return eventChestFormulaInfo_.get(); }
    balance::ScrollsInfoProvider& ScrollsInfoProvider() const {
        return Scene(scrollsInfoProvider_, "ScrollsInfoProvider");
    }
    balance::CannonInfoProvider& CannonInfoProvider() const {
        return Scene(cannonInfoProvider_, "CannonInfoProvider");
    }
    meta::surprise::SurpriseService& SurpriseService() const {
        return Scene(surpriseService_, "SurpriseService");
    }
    field::LevelManager& LevelManager() const { return Scene(levelManager_, "LevelManager"); }
    field::LevelStateChanged& LevelStateChanged() const {
        return Scene(levelStateChanged_, "LevelStateChanged");
    }
    tutorial::TutorialService& TutorialService() const { return Scene(tutorialService_, "TutorialService"); }
    meta::cards::UpgradeCardService& UpgradeCardService() const {
        return Scene(upgradeCardService_, "UpgradeCardService");
    }
    ui::popup::cardupgrade::RareItemUpgradeService& RareItemUpgradeService() const {
        return Scene(rareItemUpgradeService_, "RareItemUpgradeService");
    }
    ui::popup::cardupgrade::LegendaryItemUpgradeService& LegendaryItemUpgradeService() const {
        return Scene(legendaryItemUpgradeService_, "LegendaryItemUpgradeService");
    }
    meta::cards::ICardsUnlockChecker& ICardsUnlockChecker() const {
        return Scene(cardsUnlockChecker_, "ICardsUnlockChecker");
    }
    meta::downtime::TimeAccelerationService& TimeAccelerationService() const {
        return Scene(timeAccelerationService_, "TimeAccelerationService");
    }
    field::SpawnPositionProvider& SpawnPositionProvider() const {
        return Scene(spawnPositionProvider_, "SpawnPositionProvider");
    }
    field::BaseTransition& BaseTransition() const { return Scene(baseTransition_, "BaseTransition"); }
    field::BarrelSpawner& BarrelSpawner() const { return Scene(barrelSpawner_, "BarrelSpawner"); }
    field::PaidWorkerSpawner& PaidWorkerSpawner() const {
        return Scene(paidWorkerSpawner_, "PaidWorkerSpawner");
    }
    meta::downtime::DowntimeService& DowntimeService() const {
        return Scene(downtimeService_, "DowntimeService");
    }
    ui::PauseWindowController& PauseWindowController() const {
        return Scene(pauseWindowController_, "PauseWindowController");
    }
    field::CannonUiService& CannonUiService() const { return Scene(cannonUiService_, "CannonUiService"); }
    field::FreeWorkerSpawner& FreeWorkerSpawner() const {
        return Scene(freeWorkerSpawner_, "FreeWorkerSpawner");
    }
    field::WizardSpawner& WizardSpawner() const { return Scene(wizardSpawner_, "WizardSpawner"); }
    field::view::EntityDragService& EntityDragService() const {
        return Scene(entityDragService_, "EntityDragService");
    }
    ads::IRewardedAdService& IRewardedAdService() const {
        return Scene(rewardedAdService_, "IRewardedAdService");
    }
    // The drop, the drag's effects and the wizard's boost.
    field::EntityTransitionRequested& EntityTransitionRequested() const {
        return Scene(entityTransitionRequested_, "EntityTransitionRequested");
    }
    field::view::HighlightEffectService& HighlightEffectService() const {
        return Scene(highlightEffectService_, "HighlightEffectService");
    }
    field::view::WorldPositionAnimatedTransitionService& WorldPositionAnimatedTransitionService() const {
        return Scene(worldPositionAnimatedTransitionService_, "WorldPositionAnimatedTransitionService");
    }
    field::EntityDropService& EntityDropService() const {
        return Scene(entityDropService_, "EntityDropService");
    }
    field::WizardBoostService& WizardBoostService() const {
        return Scene(wizardBoostService_, "WizardBoostService");
    }
    ui::rewards::ChestService& ChestService() const { return Scene(chestService_, "ChestService"); }
    // Filled with the shared view templates once the mode's bundles are loaded.
    ui::popup::rewards::RewardViewCreator& RewardViewCreator() const {
        return Scene(rewardViewCreator_, "RewardViewCreator");
    }
    meta::piggybank::PiggyBankService& PiggyBankService() const {
        return Scene(piggyBankService_, "PiggyBankService");
    }
    meta::cones::ConesRewardLineInfoProvider& ConesRewardLineInfoProvider() const {
        return Scene(conesRewardLineInfoProvider_, "ConesRewardLineInfoProvider");
    }
    ui::common::EmitterController& EmitterController() const {
        return Scene(emitterController_, "EmitterController");
    }
    ui::window::resourceview::ResourceEmitterSender& ResourceEmitterSender() const {
        return Scene(resourceEmitterSender_, "ResourceEmitterSender");
    }
    field::view::MergeHighlightEffectService& MergeHighlightEffectService() const {
        return Scene(mergeHighlightEffectService_, "MergeHighlightEffectService");
    }
    field::view::MergeEffectService& MergeEffectService() const {
        return Scene(mergeEffectService_, "MergeEffectService");
    }
    field::view::LevelUpEffectService& LevelUpEffectService() const {
        return Scene(levelUpEffectService_, "LevelUpEffectService");
    }
    field::view::BoosterEffectsService& BoosterEffectsService() const {
        return Scene(boosterEffectsService_, "BoosterEffectsService");
    }
    ads::IAdsDoubleIncomeService& IAdsDoubleIncomeService() const {
        return Scene(adsDoubleIncomeService_, "IAdsDoubleIncomeService");
    }
    balance::MysteryBarrelInfo& MysteryBarrelInfo() const {
        return Scene(mysteryBarrelInfo_, "MysteryBarrelInfo");
    }
    field::MysteryBarrelSpawner& MysteryBarrelSpawner() const {
        return Scene(mysteryBarrelSpawner_, "MysteryBarrelSpawner");
    }
    field::MiningService& MiningService() const { return Scene(miningService_, "MiningService"); }
    // The texts that differ between the main game and a live event.
    balance::ILocaleInfo& LocaleInfo() const { return Scene(localeInfo_, "LocaleInfo"); }
    balance::DailyJettonsInfoService& DailyJettonsInfoService() const {
        return Scene(dailyJettonsInfoService_, "DailyJettonsInfoService");
    }
    balance::FreeTimeAccelerationInfo& FreeTimeAccelerationInfo() const {
        return Scene(freeTimeAccelerationInfo_, "FreeTimeAccelerationInfo");
    }
    state::ProgressHistoryService& ProgressHistoryService() const {
        return Scene(progressHistoryService_, "ProgressHistoryService");
    }
    balance::ChestContentInfoService& ChestContentInfoService() const {
        return Scene(chestContentInfoService_, "ChestContentInfoService");
    }
    balance::FreeChestInfo& FreeChestInfo() const { return Scene(freeChestInfo_, "FreeChestInfo"); }
    ui::popup::PopupController& PopupController() const { return Scene(popupController_, "PopupController"); }
    ui::window::WindowController& WindowController() const {
        return Scene(windowController_, "WindowController");
    }
    ui::window::GameHudEvents& GameHudEvents() const { return Scene(gameHudEvents_, "GameHudEvents"); }
    ui::window::gamehud::GameHudInitializer& GameHudInitializer() const {
        return Scene(gameHudInitializer_, "GameHudInitializer");
    }
    ui::window::WorldUIService& WorldUIService() const { return Scene(worldUIService_, "WorldUIService"); }
    field::ShaftAutomationInfoCalculator& ShaftAutomationInfoCalculator() const {
        return Scene(shaftAutomationInfoCalculator_, "ShaftAutomationInfoCalculator");
    }
    field::view::EntityUiViewSpawner& EntityUiViewSpawner() const {
        return Scene(entityUiViewSpawner_, "EntityUiViewSpawner");
    }
    // Taps on the field and their actions, the end of a level through the portal, the field's
    // sounds and vibrations.
    field::view::EntityClickService& EntityClickService() const {
        return Scene(entityClickService_, "EntityClickService");
    }
    ui::popup::activation::OnEntityClickedActionService& OnEntityClickedActionService() const {
        return Scene(onEntityClickedActionService_, "OnEntityClickedActionService");
    }
    ui::popup::portal::PortalActivationLogic& PortalActivationLogic() const {
        return Scene(portalActivationLogic_, "PortalActivationLogic");
    }
    // Opening zones and activating shafts on the player's word.
    ui::popup::zoneunlock::ZoneUnlockService& ZoneUnlockService() const {
        return Scene(zoneUnlockService_, "ZoneUnlockService");
    }
    ui::popup::shaftactivate::ShaftActivationService& ShaftActivationService() const {
        return Scene(shaftActivationService_, "ShaftActivationService");
    }
    promotions::PromotionsStartEventHandler& PromotionsStartEventHandler() const {
        return Scene(promotionsStartEventHandler_, "PromotionsStartEventHandler");
    }
    ui::sound::AudioVibroEmitter& AudioVibroEmitter() const {
        return Scene(audioVibroEmitter_, "AudioVibroEmitter");
    }
    meta::rateus::RateUsService& RateUsService() const { return Scene(rateUsService_, "RateUsService"); }
    meta::minigames::VudovoravService& VudovoravService() const {
        return Scene(vudovoravService_, "VudovoravService");
    }
    ads::NotificationPermissionManager& NotificationManager() const {
        return Scene(notificationManager_, "NotificationManager");
    }
    // The entity views, their templates and the ground of the level.
    field::view::EntityWorldViewSpawner& EntityWorldViewSpawner() const {
        return Scene(entityWorldViewSpawner_, "EntityWorldViewSpawner");
    }
    field::view::PlatformSpawner& PlatformSpawner() const {
        return Scene(platformSpawner_, "PlatformSpawner");
    }
    field::WorldEntityContainer& WorldEntityContainer() const {
        return RequiredService(worldEntityContainer_, "the game scene's root", "WorldEntityContainer");
    }
    ui::UIBlackoutService& UIBlackoutService() const {
        return Scene(uiBlackoutService_, "UIBlackoutService");
    }
    field::view::EntityUiPresentation& EntityUiPresentation() const {
        return Scene(entityUiPresentation_, "EntityUiPresentation");
    }
    field::view::EntityWorldPresentation& EntityWorldPresentation() const {
        return Scene(entityWorldPresentation_, "EntityWorldPresentation");
    }
    field::view::EnvironmentOptimizations& EnvironmentOptimizations() const {
        return Scene(environmentOptimizations_, "EnvironmentOptimizations");
    }
    balance::ShaftBonusLevelFormulaInfo& ShaftBonusLevelFormulaInfo() const {
        return Scene(shaftBonusLevelFormulaInfo_, "ShaftBonusLevelFormulaInfo");
    }
    balance::ShaftCalculatedInfoProvider& ShaftCalculatedInfoProvider() const {
        return Scene(shaftCalculatedInfoProvider_, "ShaftCalculatedInfoProvider");
    }
    balance::IShaftInfoProvider& IShaftInfoProvider() const;
    meta::rewards::ResourceGiver& ResourceGiver() const { return Scene(resourceGiver_, "ResourceGiver"); }
    ui::rewards::event::GiveEventRewardsService& GiveEventRewardsService() const {
        return Scene(giveEventRewardsService_, "GiveEventRewardsService");
    }
    meta::rewards::ResourceUtility& ResourceUtility() const {
        return Scene(resourceUtility_, "ResourceUtility");
    }
    meta::rewards::ResourceTaker& ResourceTaker() const { return Scene(resourceTaker_, "ResourceTaker"); }
    meta::dailyrewards::DailyRewardsService& DailyRewardsService() const {
        return Scene(dailyRewardsService_, "DailyRewardsService");
    }
    meta::rewards::RewardPayment& RewardPayment() const { return Scene(rewardPayment_, "RewardPayment"); }
    ui::rewards::RewardSystem& RewardSystem() const { return Scene(rewardSystem_, "RewardSystem"); }
    balance::GemsInfoProvider& GemsInfoProvider() const {
        return Scene(gemsInfoProvider_, "GemsInfoProvider");
    }
    balance::WheelInfoService& WheelInfoService() const {
        return Scene(wheelInfoService_, "WheelInfoService");
    }
    ui::common::UIUnlockService& UIUnlockService() const {
        return Scene(uiUnlockService_, "UIUnlockService");
    }
    field::ShaftAutomateService& ShaftAutomateService() const {
        return Scene(shaftAutomateService_, "ShaftAutomateService");
    }
    events::EventServiceHelper& EventServiceHelper() const {
        return Scene(eventServiceHelper_, "EventServiceHelper");
    }
    server::CampaignManager& CampaignManager() const { return Scene(campaignManager_, "CampaignManager"); }
    // The removal popups are not built yet: the request shows nothing, the cancel window none.
    server::RemoveProgressPopupManager& RemoveProgressPopupManager() const {
        return Scene(removeProgressPopupManager_, "RemoveProgressPopupManager");
    }
    ads::INoAdsService& INoAdsService() const;
    field::ShaftLevelUpService& ShaftLevelUpService() const {
        return Scene(shaftLevelUpService_, "ShaftLevelUpService");
    }
    field::ShaftWorkService& ShaftWorkService() const { return Scene(shaftWorkService_, "ShaftWorkService"); }
    // The main game's or the event's rewards of filled rock.
    balance::RewardFromRockInfoProvider& RewardFromRockInfoProvider() const {
        return Scene(rewardFromRockInfoProvider_, "RewardFromRockInfoProvider");
    }
    field::EntityFilled& EntityFilled() const { return Scene(entityFilled_, "EntityFilled"); }
    events::EventRewardConfigsProvider& EventRewardConfigsProvider() const {
        return Scene(eventRewardConfigsProvider_, "EventRewardConfigsProvider");
    }
    events::EventsHistoryUtil& EventsHistoryUtil() const {
        return Scene(eventsHistoryUtil_, "EventsHistoryUtil");
    }
    field::IActivationRequestService& IActivationRequestService() const {
        return Scene(activationRequestService_, "IActivationRequestService");
    }
    field::ShaftAutomationCardUpgradeNotificationService& ShaftAutomationCardUpgradeNotificationService()
        const {
        return Scene(shaftAutomationCardUpgradeNotificationService_,
                     "ShaftAutomationCardUpgradeNotificationService");
    }
    state::PruvoSaveUserDataService& PruvoSaveUserDataService() const {
        return Scene(saveUserDataService_, "PruvoSaveUserDataService");
    }
    field::LevelEventsService& LevelEventsService() const {
        return Scene(levelEventsService_, "LevelEventsService");
    }
    startup::GameInfoLogger& GameInfoLogger() const;
    field::PathfindingUnlockService& PathfindingUnlockService() const {
        return Scene(pathfindingUnlockService_, "PathfindingUnlockService");
    }

    // The camera and the field's input.
    ads::BannerUiResizer& BannerUiResizer() const { return Scene(bannerUiResizer_, "BannerUiResizer"); }
    field::view::CameraService& CameraService() const { return Scene(cameraService_, "CameraService"); }
    field::WorldSizeProvider& WorldSizeProvider() const {
        return Scene(worldSizeProvider_, "WorldSizeProvider");
    }
    field::view::CameraRectInfo& CameraRectInfo() const { return Scene(cameraRectInfo_, "CameraRectInfo"); }
    field::view::CameraScroll& CameraScroll() const { return Scene(cameraScroll_, "CameraScroll"); }
    field::view::CameraController& CameraController() const {
        return Scene(cameraController_, "CameraController");
    }
    field::view::EntityColliderService& EntityColliderService() const {
        return Scene(entityColliderService_, "EntityColliderService");
    }
    field::view::InputEntityProvider& InputEntityProvider() const {
        return Scene(inputEntityProvider_, "InputEntityProvider");
    }
    field::view::InputEventsService& InputEventsService() const {
        return Scene(inputEventsService_, "InputEventsService");
    }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // InitializeBindings goes on here, in this order: the services that work on the loaded level
    // (automation, spawners, the shafts' work), then what mined rock gives, the mystery barrels,
    // mining and saving. Each part is a unit of its own: building every service in one is more than
    // a compiler fits in its memory under the sanitizers.
    void BindLevelServices();
    // The window that announces an ended event's rewards, opened and left to run.
    void ShowEventPresentationWindow();
    // In a run nobody plays, enters the live event once it can be played.
    void EnterAvailableEventIfUnattended();
    void BindRewardsAndMining();
    // The camera rig in the scene, the camera services, and the routing and picking of touches.
    void BindCameraAndInput();
    // The drag and its highlights go before the level services (mining listens to the drag); the
    // drop, its payouts, the return glide and the wizard's boost after them (the drop moves tobrins
    // through mining).
    void BindDragService();
    void BindDropAndEffects();
    void BindEntityViews();
    // The world presentation and the combining of the level's scenery (after the entity views).
    void BindPresentations();
    // The watchdog's state manager and its bridge to the game analytics, and the ad revenue bridge.
    void BindAnalytics();
    // The popup manager and the controllers of the popups built so far.
    void BindPopups();
    // The magic items' upgrade popups and the level-up popup they end with.
    void BindItemUpgradePopups();
    // The settings popup with its language and invitation popups.
    void BindSettingsPopups();
    // The account popups: sign-in, choice of progress, and the removal request and cancel.
    void BindAccountPopups();
    // The feedback form with its request and sent popups, and the permission and tracking popups.
    void BindSupportPopups();
    // The resource bars of both modes and the routing of the HUD's clicks, once the services they
    // open are built.
    void BindResourceBarsAndClicks();
    void BindEventRatingWindow();
    void BindEventRewards();
    // The window stack with its controller tables and templates, and the button unlocks.
    void BindWindows();
    // The speech balloons' canvas and manager, and the no-ads banners of popups and windows.
    void BindBalloonsAndBanners();
    // The HUD's logic over the services it shows, once all of them are built.
    void BindHud();
    // The live event's presentation window and its popups of event mode, once the key rewards
    // service is built.
    void BindEventWindows();
    // Over the attribution bridge, the progress manager's campaign and the game's analytics.
    void BuildCampaignManager();
    platform::task::Task<> StartRoutine();
    void BuildStartSequence();
    void Link();
    void ClearFirstEnterFlags();
    void SubscribeServerProfileSavePoints();
    platform::task::Task<> LoadLevel();

    template <typename T>
    static T& Scene(const std::unique_ptr<T>& service, const char* name) {
        return RequiredService(service, "the game scene's root", name);
    }
    void OnGameInitialized();
    void Teardown();

    Settings settings_;
    ProjectContext* parent_ = nullptr;
    bool isInitialized_ = false;

    // The scene services, in the order they are built.
    std::unique_ptr<meta::rewards::PortalRewardsService> portalRewardsService_;
    std::unique_ptr<field::EntityStateChanged> entityStateChanged_;
    std::unique_ptr<balance::CardInfoProvider> cardInfoProvider_;
    std::unique_ptr<balance::EntityDamageBoosterInfoProvider> damageBoosterInfoProvider_;
    std::unique_ptr<balance::MagicLevelInfoProvider> magicLevelInfoProvider_;
    std::unique_ptr<balance::RareItemsInfoProvider> rareItemsInfoProvider_;
    std::unique_ptr<balance::LegendaryItemsInfoProvider> legendaryItemsInfoProvider_;
    std::unique_ptr<field::LevelStateProvider> levelStateProvider_;
    std::unique_ptr<field::Field> field_;
    std::unique_ptr<field::WorkersOnFieldFacts> workersOnFieldFacts_;
    std::unique_ptr<field::NeighbourInfoService> neighbourInfoService_;
    std::unique_ptr<field::PathfindingInfoService> pathfindingInfoService_;
    std::unique_ptr<field::ZonesService> zonesService_;
    std::unique_ptr<balance::MainEntityDamageAndHealthInfoProvider> entityDamageAndHealthInfoProvider_;
    std::unique_ptr<balance::WorkerInfoProvider> workerInfoProvider_;
    std::unique_ptr<state::FormulaStateViews> formulaStateViews_;
    std::unique_ptr<balance::FormulaEngine> formulaEngine_;
    std::unique_ptr<balance::ShaftFormulaInfo> shaftFormulaInfo_;
    std::unique_ptr<balance::ChestFormulaInfo> chestFormulaInfo_;
    std::unique_ptr<balance::RandomCardsService> randomCardsService_;
    std::unique_ptr<balance::MysteryBarrelFormulaInfo> mysteryBarrelFormulaInfo_;
    std::unique_ptr<balance::RewardFromRockFillFormulaInfo> rewardFromRockFillFormulaInfo_;
    std::unique_ptr<balance::EventRatingFormulaInfo> eventRatingFormulaInfo_;
    std::unique_ptr<balance::EventCrownRewardFormulaInfo> eventCrownRewardFormulaInfo_;
    std::unique_ptr<balance::StorageMiniGameFormulaInfo> storageMiniGameFormulaInfo_;
    std::unique_ptr<balance::UniversalRewardFormulaInfo> universalRewardFormulaInfo_;
    std::unique_ptr<config::RewardViewInfoService> rewardViewInfoService_;
    std::unique_ptr<balance::RandomScrollsFormulaInfo> randomScrollsFormulaInfo_;
    std::unique_ptr<balance::ChainPromotionFormulaInfo> chainPromotionFormulaInfo_;
    std::unique_ptr<balance::HistoryWeightFormulaInfo> historyWeightFormulaInfo_;
    std::unique_ptr<balance::EventRewardFromRockFormulaInfo> eventRewardFromRockFormulaInfo_;
    std::unique_ptr<balance::EventChestFormulaInfo> eventChestFormulaInfo_;
    std::unique_ptr<balance::ScrollsInfoProvider> scrollsInfoProvider_;
    std::unique_ptr<balance::CannonInfoProvider> cannonInfoProvider_;
    std::unique_ptr<meta::surprise::SurpriseService> surpriseService_;
    std::unique_ptr<field::LevelManager> levelManager_;
    std::unique_ptr<startup::GameInfoLogger> gameInfoLogger_;
    std::unique_ptr<field::PathfindingUnlockService> pathfindingUnlockService_;
    std::unique_ptr<field::LevelStateChanged> levelStateChanged_;
    std::unique_ptr<tutorial::TutorialService> tutorialService_;
    std::unique_ptr<meta::cards::UpgradeCardService> upgradeCardService_;
    std::unique_ptr<ui::popup::cardupgrade::RareItemUpgradeService> rareItemUpgradeService_;
    std::unique_ptr<ui::popup::cardupgrade::LegendaryItemUpgradeService> legendaryItemUpgradeService_;
    std::unique_ptr<meta::cards::ICardsUnlockChecker> cardsUnlockChecker_;
    std::unique_ptr<meta::downtime::TimeAccelerationService> timeAccelerationService_;
    std::unique_ptr<ui::PauseWindowController> pauseWindowController_;
    std::unique_ptr<field::SpawnPositionProvider> spawnPositionProvider_;
    std::unique_ptr<field::BaseTransition> baseTransition_;
    // The field has no world views of its own yet: arrivals and turns are taken at once.
    std::unique_ptr<field::view::WorldBarrelArrivalView> barrelArrivalView_;
    std::unique_ptr<field::view::GridMiningViewProvider> miningViewProvider_;
    std::unique_ptr<field::BarrelSpawner> barrelSpawner_;
    std::unique_ptr<field::PaidWorkerSpawner> paidWorkerSpawner_;
    std::unique_ptr<meta::downtime::DowntimeService> downtimeService_;
    std::unique_ptr<field::CannonUiService> cannonUiService_;
    std::unique_ptr<field::FreeWorkerSpawner> freeWorkerSpawner_;
    std::unique_ptr<field::WizardSpawner> wizardSpawner_;
    std::unique_ptr<field::view::EntityDragService> entityDragService_;
    std::unique_ptr<ads::IRewardedAdService> rewardedAdService_;
    std::unique_ptr<ads::IAdsDoubleIncomeService> adsDoubleIncomeService_;
    std::unique_ptr<balance::MysteryBarrelInfo> mysteryBarrelInfo_;
    std::unique_ptr<field::MysteryBarrelSpawner> mysteryBarrelSpawner_;
    std::unique_ptr<field::MiningGameData> miningGameData_;
    std::unique_ptr<field::MiningService> miningService_;
    std::unique_ptr<balance::ILocaleInfo> localeInfo_;
    std::unique_ptr<balance::DailyJettonsInfoService> dailyJettonsInfoService_;
    std::unique_ptr<balance::FreeTimeAccelerationInfo> freeTimeAccelerationInfo_;
    std::unique_ptr<state::ProgressHistoryService> progressHistoryService_;
    std::unique_ptr<balance::ChestContentInfoService> chestContentInfoService_;
    std::unique_ptr<balance::FreeChestInfo> freeChestInfo_;
    std::unique_ptr<state::PruvoSaveUserDataService> saveUserDataService_;
    std::unique_ptr<field::LevelEventsService> levelEventsService_;
    // The popup manager with its controller tables and the popup view templates it builds from.
    std::unique_ptr<ui::popup::PopupControllerFactory> popupControllerFactory_;
    std::unique_ptr<platform::engine::ViewTemplateRegistry> popupTemplates_;
    std::unique_ptr<ui::popup::PopupController> popupController_;
    // The settings popup's restore of bought purchases; its popup is this scene's.
    std::unique_ptr<shop::IAPRestoreService> iapRestoreService_;
    // The account popups the global sign-in manager opens while this scene is up.
    std::unique_ptr<ProgressAndAuthPopups> progressAndAuthPopups_;
    std::unique_ptr<field::ShaftAutomationInfoCalculator> shaftAutomationInfoCalculator_;
    std::unique_ptr<field::ShaftAutomationNeeds> shaftAutomationNeeds_;
    std::unique_ptr<field::view::EntityUiViewSpawner> entityUiViewSpawner_;
    // The entity views: the overlay templates, the world view spawner, the ground of the level and
    // the scene nodes the world views hang under (on this root's object).
    std::unique_ptr<platform::engine::ViewTemplateRegistry> entityUiViewTemplates_;
    std::unique_ptr<field::view::EntityWorldViewSpawner> entityWorldViewSpawner_;
    std::unique_ptr<field::view::PlatformSpawner> platformSpawner_;
    field::WorldEntityContainer* worldEntityContainer_ = nullptr;
    std::unique_ptr<ui::UIBlackoutService> uiBlackoutService_;
    std::unique_ptr<field::view::EntityUiPresentation> entityUiPresentation_;
    std::unique_ptr<field::view::EntityWorldPresentation> entityWorldPresentation_;
    std::unique_ptr<field::view::EnvironmentOptimizations> environmentOptimizations_;
    std::unique_ptr<balance::ShaftBonusLevelFormulaInfo> shaftBonusLevelFormulaInfo_;
    std::unique_ptr<balance::ShaftCalculatedInfoProvider> shaftCalculatedInfoProvider_;
    // The game events go nowhere until the analytics are built.
    std::unique_ptr<analytics::MiniGameEvents> miniGameEvents_;
    std::unique_ptr<meta::rewards::ResourceGiver> resourceGiver_;
    std::unique_ptr<meta::rewards::ResourceUtility> resourceUtility_;
    std::unique_ptr<meta::rewards::ResourceTaker> resourceTaker_;
    std::unique_ptr<meta::dailyrewards::DailyRewardsService> dailyRewardsService_;
    std::unique_ptr<meta::rewards::IRewardChests> rewardChests_;
    std::unique_ptr<meta::rewards::RewardPayment> rewardPayment_;
    std::unique_ptr<ui::rewards::RewardSystem> rewardSystem_;
    // The payment criteria of the promotions; until the promotions are built every criterion holds.
    std::unique_ptr<promotions::CriteriaInfo> criteriaInfo_;
    std::unique_ptr<balance::GemsInfoProvider> gemsInfoProvider_;
    std::unique_ptr<balance::WheelInfoService> wheelInfoService_;
    std::unique_ptr<ui::common::UIUnlockService> uiUnlockService_;
    std::unique_ptr<ui::window::WindowControllerFactory> windowControllerFactory_;
    std::unique_ptr<platform::engine::ViewTemplateRegistry> windowTemplates_;
    std::unique_ptr<ui::window::WindowController> windowController_;
    std::unique_ptr<ui::window::gamehud::GameHudInterface> gameHudInterface_;
    std::unique_ptr<ui::window::GameHudEvents> gameHudEvents_;
    std::unique_ptr<ui::window::gamehud::GameHudInitializer> gameHudInitializer_;
    std::unique_ptr<ui::window::gamehud::GameHudMethods> gameHudMethods_;
    std::unique_ptr<ui::window::gamehud::SidebarsController> sidebarsController_;
    std::unique_ptr<ui::window::WorldUIService> worldUIService_;
    std::unique_ptr<field::ShaftAutomateService> shaftAutomateService_;
    std::unique_ptr<events::EventServiceHelper> eventServiceHelper_;
    // Only in an event's scene.
    std::unique_ptr<events::EventMaxWorkerLevel> eventMaxWorkerLevel_;
    platform::reactive::CompositeDisposable unattendedEventEntry_;
    std::unique_ptr<server::CampaignManager> campaignManager_;
    std::unique_ptr<server::IRemoveProgressPopups> removeProgressPopups_;
    std::unique_ptr<server::RemoveProgressPopupManager> removeProgressPopupManager_;
    std::unique_ptr<ads::NoAdsService> noAdsService_;
    // Fires when the doubled-income popup hides after switching the boost on; no such popup yet.
    platform::reactive::Subject<platform::reactive::Unit> adsBoostEnabledFromPopup_;
    std::unique_ptr<field::ShaftLevelUpService> shaftLevelUpService_;
    std::unique_ptr<field::view::ShaftWorkViews> shaftWorkViews_;
    std::unique_ptr<ads::OfflineIncomePopups> offlineIncomePopups_;
    std::unique_ptr<field::ShaftWorkService> shaftWorkService_;
    std::unique_ptr<balance::RewardFromRockInfoProvider> rewardFromRockInfoProvider_;
    std::unique_ptr<field::RewardFromRockFiller> rewardFromRockFiller_;
    std::unique_ptr<field::FormulaEngineZoneIndexOverrider> zoneIndexOverrider_;
    std::unique_ptr<field::EntityFilled> entityFilled_;
    std::unique_ptr<events::EventRewardConfigsProvider> eventRewardConfigsProvider_;
    std::unique_ptr<events::EventsHistoryUtil> eventsHistoryUtil_;
    std::unique_ptr<field::IActivationRequestService> activationRequestService_;
    std::unique_ptr<field::ShaftAutomationCardUpgradeNotificationService>
        shaftAutomationCardUpgradeNotificationService_;
    // The camera and the field's input, in the order they are built.
    std::unique_ptr<platform::world::Physics> physics_;
    std::unique_ptr<ads::BannerUiResizer> bannerUiResizer_;
    field::view::WorldCamera* worldCamera_ = nullptr;
    std::unique_ptr<field::view::CameraService> cameraService_;
    std::unique_ptr<field::WorldSizeProvider> worldSizeProvider_;
    std::unique_ptr<field::view::CameraRectInfo> cameraRectInfo_;
    std::unique_ptr<field::view::InputEventsListener> inputEventsListener_;
    std::unique_ptr<field::view::EntityColliderService> entityColliderService_;
    std::unique_ptr<field::view::InputEntityProvider> inputEntityProvider_;
    std::unique_ptr<field::view::InputEventsService> inputEventsService_;
    std::unique_ptr<field::view::CameraScroll> cameraScroll_;
    std::unique_ptr<field::view::CameraController> cameraController_;
    // The drag's highlights, the drop with its payouts, the return glide and the wizard's boost.
    std::unique_ptr<field::view::HighlightEffectService> highlightEffectService_;
    std::unique_ptr<field::EntityTransitionRequested> entityTransitionRequested_;
    std::unique_ptr<field::view::WorldPositionAnimatedTransitionService>
        worldPositionAnimatedTransitionService_;
    std::unique_ptr<meta::chests::ChestOpening> chestOpening_;
    std::unique_ptr<ui::rewards::ChestService> chestService_;
    std::unique_ptr<ui::popup::rewards::RewardViewCreator> rewardViewCreator_;
    std::unique_ptr<meta::piggybank::PiggyBankService> piggyBankService_;
    std::unique_ptr<meta::cones::ConesRewardLineInfoProvider> conesRewardLineInfoProvider_;
    // The reward flights: their templates, the pools and the field's resource flights.
    std::unique_ptr<platform::engine::ViewTemplateRegistry> emitterViewTemplates_;
    std::unique_ptr<ui::common::EmitterController> emitterController_;
    std::unique_ptr<ui::window::resourceview::ResourceEmitterSender> resourceEmitterSender_;
    std::unique_ptr<field::EntityDropService> entityDropService_;
    std::unique_ptr<field::WizardBoostService> wizardBoostService_;
    std::unique_ptr<field::view::MergeHighlightEffectService> mergeHighlightEffectService_;
    std::unique_ptr<field::view::MergeEffectService> mergeEffectService_;
    std::unique_ptr<field::view::LevelUpEffectService> levelUpEffectService_;
    std::unique_ptr<field::view::BoosterEffectsService> boosterEffectsService_;
    // The shared view templates (balloons, banners) and the banners' services.
    std::unique_ptr<platform::engine::ViewTemplateRegistry> sharedViewTemplates_;
    std::unique_ptr<promotions::PromotionsController> promotionsController_;
    std::unique_ptr<promotions::PromotionsViewService> promotionsViewService_;
    std::unique_ptr<promotions::MegaPromotionsController> megaPromotionsController_;
    std::unique_ptr<promotions::MegaPromotionsViewService> megaPromotionsViewService_;
    std::unique_ptr<promotions::PromotionMultiContentController> promotionMultiContentController_;
    std::unique_ptr<ads::OfferwallFacade> offerwallFacade_;
    std::unique_ptr<meta::cones::ConesUiService> conesUiService_;
    std::unique_ptr<events::RewardsForKeysService> rewardsForKeysService_;
    std::unique_ptr<events::EventRatingService> eventRatingService_;
    std::unique_ptr<ui::rewards::event::GiveEventRewardsService> giveEventRewardsService_;
    std::unique_ptr<ui::window::resourceview::ResourceWindowMethods> resourceWindowMethods_;
    std::unique_ptr<ui::window::gamehud::GameHudInteractions> gameHudInteractions_;
    std::unique_ptr<shop::VIPSubscriptionService> vipSubscriptionService_;
    std::unique_ptr<ui::banners::BannerController> bannerController_;
    bool lateDependenciesSet_ = false;
    bool serverProfileSubscribed_ = false;
    std::unique_ptr<analytics::AnrStateManager> anrStateManager_;
    std::unique_ptr<analytics::AnrAnalyticsBridge> anrAnalyticsBridge_;
    std::unique_ptr<analytics::TobrinsAdRevenueBridge> tobrinsAdRevenueBridge_;
    // Last of the services, so they go first: each listens to many of the above.
    std::unique_ptr<meta::rateus::RateUsService> rateUsService_;
    std::unique_ptr<meta::minigames::VudovoravService> vudovoravService_;
    std::unique_ptr<ads::NotificationPermissionManager> notificationManager_;
    std::unique_ptr<ads::NotificationManager> localNotificationManager_;
    std::unique_ptr<field::view::EntityClickService> entityClickService_;
    std::unique_ptr<ui::popup::portal::PortalActivationLogic> portalActivationLogic_;
    std::unique_ptr<ui::popup::activation::OnEntityClickedActionService> onEntityClickedActionService_;
    std::unique_ptr<ui::sound::AudioVibroEmitter> audioVibroEmitter_;
    std::unique_ptr<promotions::PromotionsStartEventHandler> promotionsStartEventHandler_;
    std::unique_ptr<ui::popup::zoneunlock::ZoneUnlockService> zoneUnlockService_;
    std::unique_ptr<ui::popup::shaftactivate::ShaftActivationService> shaftActivationService_;

    // The start refers to the services, so it goes before them.
    std::unique_ptr<StartupSequence> startSequence_;
    platform::task::Task<> startRoutine_;
};

}  // namespace tobrins::startup
