#include "startup/roots/GameContext.h"

#include "analytics/AnrManager.h"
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
#include "server/ProgressAndAuthManager.h"
#include "server/ServerProfileManager.h"
#include "startup/GameInfoLogger.h"
#include "startup/roots/ProgressAndAuthPopups.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/TeardownSequence.h"
#include "state/ProgressHistoryService.h"
#include "state/PruvoSaveUserDataService.h"
#include "ui/banners/BannerController.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/root/PauseWindowController.h"
#include "ui/sound/AudioVibroEmitter.h"
#include "ui/window/WindowController.h"
#include "ui/window/WorldUIService.h"
#include "ui/window/gamehud/GameHudInitializer.h"
#include "ui/window/gamehud/GameHudInteractions.h"
#include "ui/window/resourceview/ResourceEmitterSender.h"

// The game scene's end: its services go in the reverse of their start.
namespace tobrins::startup {

void GameContext::Teardown() {
    isInitialized_ = false;
    // A start still waiting (for the bundles, a frame) stops where it waits: going on would reach
    // services disposed here.
    startRoutine_ = {};
    TeardownSequence teardown("GameContext");
    teardown.Dispose("TobrinsAdRevenueBridge", tobrinsAdRevenueBridge_.get());
    if (parent_ != nullptr && serverProfileSubscribed_) {
        teardown.Add("ServerProfileManager.Unsubscribe",
                     [this] { parent_->ServerProfileManager().Unsubscribe(); });
        serverProfileSubscribed_ = false;
    }
    if (parent_ != nullptr && lateDependenciesSet_) {
        // The start-up analytics stops watching the log with the game scene's end.
        teardown.Dispose("TobrinsInitializeAnalyticsController",
                         &parent_->TobrinsInitializeAnalyticsController());
        teardown.Dispose("AnrManager", &parent_->AnrManager());
    }
    teardown.Dispose("GameHudInteractions", gameHudInteractions_.get());
    teardown.Dispose("UIUnlockService", uiUnlockService_.get());
    teardown.Dispose("WorldUIService", worldUIService_.get());
    teardown.Dispose("GameHudInitializer", gameHudInitializer_.get());
    teardown.Dispose("ResourceEmitterSender", resourceEmitterSender_.get());
    teardown.Dispose("BannerController", bannerController_.get());
    teardown.Dispose("WindowController", windowController_.get());
    teardown.Dispose("PopupController", popupController_.get());
    teardown.Dispose("ShaftAutomationCardUpgradeNotificationService",
                     shaftAutomationCardUpgradeNotificationService_.get());
    teardown.Dispose("GemsInfoProvider", gemsInfoProvider_.get());
    teardown.Dispose("GameInfoLogger", gameInfoLogger_.get());
    teardown.Dispose("FreeChestInfo", freeChestInfo_.get());
    teardown.Dispose("ShaftAutomateService", shaftAutomateService_.get());
    teardown.Dispose("IActivationRequestService", activationRequestService_.get());
    teardown.Dispose("ShaftLevelUpService", shaftLevelUpService_.get());
    teardown.Dispose("ShaftWorkService", shaftWorkService_.get());
    teardown.Dispose("WheelInfoService", wheelInfoService_.get());
    teardown.Dispose("DailyJettonsInfoService", dailyJettonsInfoService_.get());
    teardown.Dispose("PathfindingUnlockService", pathfindingUnlockService_.get());
    teardown.Dispose("MiningService", miningService_.get());
    teardown.Dispose("EntityWorldViewSpawner", entityWorldViewSpawner_.get());
    teardown.Dispose("EntityWorldPresentation", entityWorldPresentation_.get());
    teardown.Dispose("EntityUiViewSpawner", entityUiViewSpawner_.get());
    teardown.Dispose("EntityUiPresentation", entityUiPresentation_.get());
    teardown.Dispose("EventsHistoryUtil", eventsHistoryUtil_.get());
    teardown.Dispose("PruvoSaveUserDataService", saveUserDataService_.get());
    teardown.Dispose("DowntimeService", downtimeService_.get());
    teardown.Dispose("PauseWindowController", pauseWindowController_.get());
    teardown.Dispose("ZonesService", zonesService_.get());
    teardown.Dispose("LevelEventsService", levelEventsService_.get());
    teardown.Dispose("EventServiceHelper", eventServiceHelper_.get());
    teardown.Dispose("EventMaxWorkerLevel", eventMaxWorkerLevel_.get());
    teardown.Dispose("UnattendedEventEntry", &unattendedEventEntry_);
    teardown.Dispose("CannonUiService", cannonUiService_.get());
    teardown.Dispose("BaseTransition", baseTransition_.get());
    teardown.Dispose("MysteryBarrelInfo", mysteryBarrelInfo_.get());
    teardown.Dispose("EntityFilled", entityFilled_.get());
    teardown.Dispose("FreeWorkerSpawner", freeWorkerSpawner_.get());
    teardown.Dispose("MysteryBarrelSpawner", mysteryBarrelSpawner_.get());
    teardown.Dispose("ProgressHistoryService", progressHistoryService_.get());
    teardown.Dispose("BarrelSpawner", barrelSpawner_.get());
    teardown.Dispose("WizardSpawner", wizardSpawner_.get());
    teardown.Dispose("EntityDamageAndHealthInfoProvider", entityDamageAndHealthInfoProvider_.get());
    teardown.Dispose("WorldPositionAnimatedTransitionService", worldPositionAnimatedTransitionService_.get());
    teardown.Dispose("EntityColliderService", entityColliderService_.get());
    teardown.Dispose("AudioVibroEmitter", audioVibroEmitter_.get());
    teardown.Dispose("OnEntityClickedActionService", onEntityClickedActionService_.get());
    teardown.Dispose("EntityClickService", entityClickService_.get());
    teardown.Dispose("EntityDropService", entityDropService_.get());
    teardown.Dispose("EntityDragService", entityDragService_.get());
    teardown.Dispose("InputEventsService", inputEventsService_.get());
    teardown.Dispose("CameraService", cameraService_.get());
    teardown.Dispose("CameraController", cameraController_.get());
    teardown.Dispose("CameraScroll", cameraScroll_.get());
    teardown.Dispose("MergeHighlightEffectService", mergeHighlightEffectService_.get());
    teardown.Dispose("MergeEffectService", mergeEffectService_.get());
    teardown.Dispose("LevelUpEffectService", levelUpEffectService_.get());
    teardown.Dispose("BoosterEffectsService", boosterEffectsService_.get());
    teardown.Run();
    // The level manager goes with this root; the reload service must not reach it afterwards.
    if (lateDependenciesSet_ && parent_ != nullptr) {
        parent_->ReloadService().ReleaseLateDependencies(levelManager_.get());
        parent_->ReloadService().ReleaseWindowController(windowController_.get());
    }
    if (progressAndAuthPopups_ != nullptr && parent_ != nullptr) {
        parent_->ProgressAndAuthManager().ReleaseLateDependencies(progressAndAuthPopups_.get());
    }
}

}  // namespace tobrins::startup
