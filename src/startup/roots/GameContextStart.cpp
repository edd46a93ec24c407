#include "startup/roots/GameContext.h"

#include "analytics/AnrAnalyticsBridge.h"
#include "analytics/AnrStateManager.h"
#include "analytics/TobrinsAdRevenueBridge.h"
#include "events/EventRatingService.h"
#include "events/EventsHistoryUtil.h"
#include "field/view/EntityClickService.h"
#include "ui/popup/activation/OnEntityClickedActionService.h"
#include "ui/sound/AudioVibroEmitter.h"

#include <memory>
#include <utility>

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
#include "server/CampaignManager.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressPopupManager.h"
#include "server/ResendService.h"
#include "server/ServerProfileManager.h"
#include "startup/FirstLoadInfo.h"
#include "startup/GameInfoLogger.h"
#include "startup/PlayerProgressIssueDebuggingService.h"
#include "startup/roots/LoadingScreenController.h"
#include "startup/roots/ProgressAndAuthPopups.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/StartupSequence.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "state/ProgressHistoryService.h"
#include "state/PruvoSaveUserDataService.h"
#include "state/UserDataContainer.h"
#include "ui/banners/BannerController.h"
#include "ui/common/EmitterController.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/RewardSystem.h"
#include "ui/root/PauseWindowController.h"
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
                  Parent().ReloadService().SetLateDependencies(levelManager_.get());
                  Parent().ReloadService().SetWindowController(windowController_.get());
                  lateDependenciesSet_ = true;
              })
        .Call("ProgressAndAuthManager.SetLateDependencies",
              [this] {
                  progressAndAuthPopups_ = std::make_unique<ProgressAndAuthPopups>(PopupController());
                  parent_->ProgressAndAuthManager().SetLateDependencies(progressAndAuthPopups_.get());
              })
        .Call("PlayerProgressIssueDebuggingService.SetLateDependencies",
              [this] {
                  Parent().PlayerProgressIssueDebuggingService().SetLateDependencies(
                      PruvoSaveUserDataService().ForceSaveAllTrigger());
              })
        .Call("ServerProfileManager.Subscribe", [this] { SubscribeServerProfileSavePoints(); })
        .Await("AddressablesService.LoadBundles",
               [this] { return StartupSequence::Outliving(Parent().AddressablesService().LoadBundles()); })
        .Call("ResourceEmitterSender.Initialize", [this] { ResourceEmitterSender().Initialize(); })
        .Call("EmitterController.Initialize", [this] { EmitterController().Initialize(); })
        // The HUD's clicks are heard before anything can be clicked.
        .Call("GameHudInteractions.Initialize", [this] { gameHudInteractions_->Initialize(); })
        .Call("WindowController.Initialize", [this] { WindowController().Initialize(); })
        .Call("EventServiceHelper.Initialize", [this] { EventServiceHelper().Initialize(); })
        .Call("EventMaxWorkerLevel.Initialize",
              [this] {
                  if (eventMaxWorkerLevel_ != nullptr) {
                      eventMaxWorkerLevel_->Initialize();
                  }
              })
        .Call("RewardSystem.Initialize",
              [this] {
                  RewardSystem().Initialize(Parent().AddressablesService().SpriteProvider(),
                                            Parent().AddressablesService().UIViewTemplates());
                  RewardViewCreator() = ui::popup::rewards::RewardViewCreator(
                      Parent().AddressablesService().UIViewTemplates(),
                      Parent().AddressablesService().SpriteProvider(), &CardInfoProvider());
              })
        .Call("BannerController.Initialize", [this] { bannerController_->Initialize(); })
        .Call("UIUnlockService.Initialize", [this] { UIUnlockService().Initialize(); })
        .Call("WorldUIService.Initialize", [this] { WorldUIService().Initialize(); })
        .Call("EntityDamageAndHealthInfoProvider.Initialize",
              [this] { EntityDamageAndHealthInfoProvider().Initialize(); })
        .Call("GameInfoLogger.Initialize", [this] { GameInfoLogger().Initialize(); })
        .Call("EventRatingService.Initialize", [this] { eventRatingService_->Initialize(); })
        .Call("FreeChestInfo.Initialize", [this] { FreeChestInfo().Initialize(); })
        .Call("ShaftAutomateService.Initialize", [this] { ShaftAutomateService().Initialize(); })
        .Call("IActivationRequestService.Initialize", [this] { IActivationRequestService().Initialize(); })
        .Call("ShaftLevelUpService.Initialize", [this] { ShaftLevelUpService().Initialize(); })
        .Call("WheelInfoService.Initialize", [this] { WheelInfoService().Initialize(); })
        .Call("DailyJettonsInfoService.Initialize", [this] { DailyJettonsInfoService().Initialize(); })
        .Call("PathfindingInfoService.Initialize", [this] { PathfindingInfoService().Initialize(); })
        .Call("PathfindingUnlockService.Initialize", [this] { PathfindingUnlockService().Initialize(); })
        .Call("PruvoSaveUserDataService.Initialize", [this] { PruvoSaveUserDataService().Initialize(); })
        .Call("DowntimeService.Initialize", [this] { DowntimeService().Initialize(); })
        .Call("PauseWindowController.Initialize", [this] { PauseWindowController().Initialize(); })
        .Call("ZonesService.Initialize", [this] { ZonesService().Initialize(); })
        // Before the level loads: the event kind unlocks when the level's zones are first built.
        .Call("ICardsUnlockChecker.Initialize", [this] { ICardsUnlockChecker().Initialize(); })
        .Call("LevelEventsService.Initialize", [this] { LevelEventsService().Initialize(); })
        .Call("CannonUiService.Initialize", [this] { CannonUiService().Initialize(); })
        .Call("BaseTransition.Initialize", [this] { BaseTransition().Initialize(); })
        .Call("EntityFilled.Initialize", [this] { EntityFilled().Initialize(); })
        .Call("FreeTimeAccelerationInfo.Initialize", [this] { FreeTimeAccelerationInfo().Initialize(); })
        .Call("FreeWorkerSpawner.Initialize", [this] { FreeWorkerSpawner().Initialize(); })
        .Call("ProgressHistoryService.Initialize", [this] { ProgressHistoryService().Initialize(); })
        .Call("GemsInfoProvider.Initialize", [this] { GemsInfoProvider().Initialize(); })
        .Call("EventsHistoryUtil.Initialize", [this] { EventsHistoryUtil().Initialize(); })
        .Call("WizardSpawner.Initialize", [this] { WizardSpawner().Initialize(); })
        .Call("EntityUiPresentation.Initialize", [this] { EntityUiPresentation().Initialize(); })
        .Call("EntityWorldPresentation.Initialize", [this] { EntityWorldPresentation().Initialize(); })
        .Call("EntityWorldViewSpawner.Initialize", [this] { EntityWorldViewSpawner().Initialize(); })
        .Call("EntityUiViewSpawner.Initialize", [this] { EntityUiViewSpawner().Initialize(); })
        .Call("ShaftWorkService.Initialize", [this] { ShaftWorkService().Initialize(); })
        .Call("MiningService.Initialize", [this] { MiningService().Initialize(); })
        .Call("AnrStateManager.Initialize", [this] { anrStateManager_->Initialize(); })
        .Call("AnrAnalyticsBridge.Initialize", [this] { anrAnalyticsBridge_->Initialize(); })
        .Call("TobrinsAdRevenueBridge.Initialize", [this] { tobrinsAdRevenueBridge_->Initialize(); })
        // The camera frames the level as it loads; touches are routed from then on.
        .Call("CameraService.Initialize", [this] { CameraService().Initialize(); })
        .Call("CameraController.Initialize", [this] { CameraController().Initialize(); })
        .Call("WorldPositionAnimatedTransitionService.Initialize",
              [this] { WorldPositionAnimatedTransitionService().Initialize(); })
        .Call("EntityColliderService.Initialize", [this] { EntityColliderService().Initialize(); })
        // The drop is the first listener of the drag's end: every later one sees the field after it.
        .Call("EntityDropService.Initialize", [this] { EntityDropService().Initialize(); })
        .Call("EntityDragService.Initialize", [this] { EntityDragService().Initialize(); })
        .Call("EntityClickService.Initialize", [this] { EntityClickService().Initialize(); })
        .Call("OnEntityClickedActionService.Initialize",
              [this] { OnEntityClickedActionService().Initialize(); })
        .Call("InputEventsService.Initialize", [this] { InputEventsService().Initialize(); })
        // The drag's effects listen after the drop, so they see the field after it.
        .Call("MergeHighlightEffectService.Initialize",
              [this] { MergeHighlightEffectService().Initialize(); })
        .Call("BoosterEffectsService.Initialize", [this] { BoosterEffectsService().Initialize(); })
        .Call("MergeEffectService.Initialize", [this] { MergeEffectService().Initialize(); })
        .Call("LevelUpEffectService.Initialize", [this] { LevelUpEffectService().Initialize(); })
        // Before the level's views arrive: the tobrins' strikes sound from their first view on.
        .Call("AudioVibroEmitter.Initialize", [this] { AudioVibroEmitter().Initialize(); })
        .Call("CampaignManager.Initialize", [this] { CampaignManager().Initialize(); })
        .Await("RemoveProgressPopupManager.TryShowCancelRemovePopup",
               [this] { return RemoveProgressPopupManager().TryShowCancelRemovePopup(); })
        .Await("LevelManager.Initialize", [this] { return LoadLevel(); })
        .Await("GameHudInitializer.Initialize", [this] { return GameHudInitializer().Initialize(); })
        // The scene is ready with its HUD in place, not while it still comes in.
        .Await("The HUD's windows opened",
               [this] {
                   return task::WaitUntil([this] { return !WindowController().IsAnyWindowOpening(); },
                                          GetCancellationTokenOnDestroy());
               })
        .Call("CameraScroll.Initialize", [this] { CameraScroll().Initialize(); })
        .Call("MysteryBarrelInfo.Initialize", [this] { MysteryBarrelInfo().Initialize(); })
        .Call("MysteryBarrelSpawner.Initialize", [this] { MysteryBarrelSpawner().Initialize(); })
        .Call("ShaftAutomationCardUpgradeNotificationService.Initialize",
              [this] { ShaftAutomationCardUpgradeNotificationService().Initialize(); })
        .Await("Next frame", [this] { return task::NextFrame(GetCancellationTokenOnDestroy()); })
        .Call("OnGameInitialized", [this] { OnGameInitialized(); })
        .Call("RemoteActionsControlService.Initialize",
              [this] { Parent().RemoteActionsControlService().Initialize(); })
        .Call("Start ticking", [this] { isInitialized_ = true; });
}

void GameContext::SubscribeServerProfileSavePoints() {
    // The save points of this scene's services that exist so far; each reaching one sends the
    // server copy of the save.
    const auto point = [](auto stream) {
        return stream.Select([](const auto&) { return platform::reactive::Unit{}; });
    };
    // Collected keys count for the event's rating: the server copy follows them while there are any.
    userdata::IUserDataProxy<userdata::KeyResource>& keys = Parent().IKeyResourceProvider().KeyResource();
    Parent().ServerProfileManager().Subscribe({
        point(LevelManager().FirstEnterStream()),
        point(ZonesService().ZoneUnlocked()),
        Parent().EventsService().AfterClaimStream(),
        ProgressHistoryService().ChangeStream(),
        keys.ReadOnly().RedrawStream().Where(
            [&keys](platform::reactive::Unit) { return keys.ReadOnly().Value() > 0; }),
        Parent().RemoteActionsControlService().CommandsCompleted(),
    });
    serverProfileSubscribed_ = true;
}

task::Task<> GameContext::LoadLevel() {
    // The level manager reads the first-enter flags before its first wait, so they may be cleared
    // while it loads; the load is awaited after.
    task::Task<> load = LevelManager().Initialize(nullptr);
    ClearFirstEnterFlags();
    co_await std::move(load);
}

void GameContext::ClearFirstEnterFlags() {
    // The mode's record first: each write marks its record for the next save.
    Parent().UserDataContainer().FirstEnter().ReadWrite().IsFirstEnter = false;
    Parent().GlobalUserDataContainer().FirstEnterData().ReadWrite().IsFirstEnter = false;
}

void GameContext::OnGameInitialized() {
    // Only the first scene's readiness changes it: setting an equal value notifies nobody.
    const bool firstLoad = Parent().FirstLoadInfo().IsFirstLoad().Value();
    Parent().FirstLoadInfo().IsFirstLoad().SetValue(false);
    if (firstLoad) {
        Parent().LoadingScreenController().HideFirstLoadScreen();
        Parent().ResendService().AfterFirstLoad();
        CameraController().AfterFirstLoad();
    } else {
        Parent().LoadingScreenController().HideReloadScreen();
    }
    EntityUiPresentation().OnLevelLoaded();
    AudioVibroEmitter().PlayMainTheme();
    Parent().ReloadService().OnGameInitializationComplete();
    GameContextStartLog().Log("The game scene is ready");
    EnterAvailableEventIfUnattended();
}

void GameContext::EnterAvailableEventIfUnattended() {
    if (!Parent().EntersAvailableEvent() || !events::EventsService::IsMainMode()) {
        return;
    }
    unattendedEventEntry_.Add(
        Parent().EventsService().EventStateUpdatedStream().Subscribe([this](events::EventState state) {
            events::EventsService& events = Parent().EventsService();
            // Once in the run, as the notification opener enters at most once.
            if (state != events::EventState::ReadyToPlay || !events.IsOpenLoading() ||
                Parent().ReloadService().IsReloading()) {
                return;
            }
            events.SetIsOpenLoading(false);
            GameContextStartLog().Log("Nobody plays this run: it enters the live event {}",
                                      events.AvailableEventId());
            events.RunEvent(events.AvailableEventId(), events.AvailableEventType());
        }));
}

}  // namespace tobrins::startup
