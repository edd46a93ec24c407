#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/EventType.h"
#include "common/IAsyncInitializable.h"
#include "common/IReloadable.h"
#include "common/InitialArguments.h"
#include "events/IEventReloadService.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "startup/roots/EventReloadData.h"

namespace tobrins::state {
class AddressablesService;
class GlobalUserDataContainer;
class SpecificConfigContainer;
class UserDataContainer;
}  // namespace tobrins::state
namespace tobrins::config {
class IModeConfigReloadable;
}  // namespace tobrins::config
namespace tobrins::ui::window {
class WindowController;
}
namespace tobrins::field {
class LevelManager;
}
namespace tobrins::userdata {
class InstallTimeService;
class UserDataSaver;
}  // namespace tobrins::userdata

namespace tobrins::startup {

class ApproveService;
class GlobalUserDataSyncHelper;
class LoadingScreenController;
class StartupSequence;

// Switches the running game between the main game and a live event, replaces the whole game after
// a sign-in chose another progress, rereads the data at start-up for such a choice, and rereads the
// configs after a balance-version change. Everything per mode lives under the current event id,
// so a switch saves and leaves the current mode, switches the id, rereads what is per mode and
// loads the game scene again, whose root then builds the other mode's services.
//
// Only one reload runs at a time, whatever its kind: a request while one runs returns at once and
// changes nothing, not even the streams. A reload that fails ends its task with the failure after
// releasing what it held: IsReloading is cleared, saving is unlocked and what it paused goes on.
// A switch into an event that fails once the level is unloaded and before the new mode is entered
// (an event whose configs cannot be loaded) first goes back to the main game and loads its scene,
// announced on the after-stream as a switch into the main game.
class ReloadService final : public events::IEventReloadService {
public:
    using ReloadEnded = events::IEventReloadService::ReloadEnded;

    // The config containers come in as what the reloads need of them. The mode's config container
    // comes twice: its reloads, and its configs, which the balance-version reload checks the
    // player's cards against; in the game both are the one container.
    // The loading screens cover the switches of mode and the whole-game reloads; without them (a test
    // of the reloads alone) nothing is shown.
    ReloadService(state::AddressablesService& addressablesService,
                  LoadingScreenController* loadingScreenController, ApproveService& approveService,
                  common::IReloadable& globalConfigContainer,
                  state::GlobalUserDataContainer& globalUserDataContainer,
                  common::IReloadable& balanceVersionService,
                  GlobalUserDataSyncHelper& globalUserDataSyncHelper, common::IReloadable& abTestService,
                  config::IModeConfigReloadable& specificConfigReloads,
                  const state::SpecificConfigContainer& specificConfigContainer,
                  state::UserDataContainer& userDataContainer,
                  userdata::InstallTimeService& installTimeService, common::IReloadable& levelDataContainer,
                  config::IModeConfigReloadable& eventConfigContainer, userdata::UserDataSaver& userDataSaver,
                  common::IAsyncInitializable<common::InitialArguments>& gameSceneLoader);
    ReloadService(const ReloadService&) = delete;
    ReloadService& operator=(const ReloadService&) = delete;

    // True while a reload runs. After a switch of mode it stays true until the new game scene is
    // ready (OnGameInitializationComplete); after a whole-game reload, until its scene has loaded.
    bool IsReloading() const override { return isReloading_; }

    // The same object on both, around a switch of mode.
    platform::reactive::Observable<std::shared_ptr<const EventReloadData>> BeforeEventReloadStream() const {
        return beforeEventReload_.AsObservable();
    }
    platform::reactive::Observable<std::shared_ptr<const EventReloadData>> AfterEventReloadStream() const {
        return afterEventReload_.AsObservable();
    }
    // True as a whole-game reload begins, false when it has ended (also when it failed).
    platform::reactive::Observable<bool> BeforeWholeGameReloadStream() const {
        return beforeWholeGameReload_.AsObservable();
    }
    platform::reactive::Observable<platform::reactive::Unit> AfterBalanceVersionChangedStream() const {
        return afterBalanceVersionChanged_.AsObservable();
    }

    // Enters the mode (a live event, or "Main" with EventType::Main to leave one). reloadEnded, when
    // given, runs and is awaited just before the game scene is loaded.
    platform::task::Task<> ReloadWithEventId(std::string eventId, common::EventType eventType,
                                             ReloadEnded reloadEnded = {}) override;
    // Replaces the whole game with the progress now on disk, after a sign-in or a choice of progress.
    platform::task::Task<> ReloadWholeGame();
    // Rereads the global and the mode's records during start-up, before any game scene exists.
    platform::task::Task<> ReloadGameOnStart();
    // Rereads the configs of the new balance version.
    platform::task::Task<> VersionUpgradeReload() override;

    // Chooses the difficulty variant of the mode a switch goes to and hands its config names to the
    // mode's configs, once the event id is switched and before the configs are reread (the live
    // events do it). Without it the mode's configs keep the names they have.
    void SetModeVariantsStep(std::function<void()> step) { modeVariantsStep_ = std::move(step); }
    // The live events, which a whole-game reload makes read the player's event record anew. Without
    // them (a test of the reloads alone) nothing is reread for them.
    void SetEventsReload(common::IReloadable* events) { eventsReload_ = events; }
    // The tutorial's sequences, which a whole-game reload loads anew after the levels. Without them
    // nothing is reloaded for the tutorial.
    void SetTutorialReload(common::IReloadable* tutorial) { tutorialReload_ = tutorial; }
    // The report of the player's AB-test groups, made again as the last reread of a whole-game
    // reload, once every record and config is the new progress's. Without it nothing is reported.
    void SetAbTestsReport(common::IReloadable* report) { abTestsReport_ = report; }

    // The new game scene is ready.
    void OnGameInitializationComplete() { isReloading_ = false; }

    // The level manager of the game scene now up: a switch of mode writes its level into the records
    // and unloads it, a whole-game reload unloads it. Before the first scene, and once the scene
    // that gave it is gone, there is no level to take care of.
    void SetLateDependencies(field::LevelManager* levelManager) { levelManager_ = levelManager; }
    // The scene that gave the level manager is going; a later scene's stays.
    void ReleaseLateDependencies(const field::LevelManager* levelManager) {
        if (levelManager_ == levelManager) {
            levelManager_ = nullptr;
        }
    }
    // The window stack of the game scene now up: a switch of mode and a whole-game reload close
    // every window first. The scene's teardown releases it like the level manager.
    void SetWindowController(ui::window::WindowController* windows) { windowController_ = windows; }
    void ReleaseWindowController(const ui::window::WindowController* windows) {
        if (windowController_ == windows) {
            windowController_ = nullptr;
        }
    }

private:
    platform::task::Task<> ClearWindows();
    bool TryBegin(std::string_view kind);
    platform::task::Task<> EventReload(std::string eventId, common::EventType eventType,
                                       ReloadEnded reloadEnded);
    // The rereads of a switch, from the switch of the event id to the review mode.
    StartupSequence& AddModeEntry(StartupSequence& steps, const std::string& eventId,
                                  common::EventType eventType);
    // After a switch into an event failed on its rereads: enters the main game and loads its scene.
    platform::task::Task<> ReturnToMainGame(std::shared_ptr<const EventReloadData> failed);
    platform::task::Task<> WholeGameReload();
    platform::task::Task<> StartUpReload();
    platform::task::Task<> VersionReload();
    // Rereads the global records and configs, then the mode's, in the order each depends on the one
    // before: the whole-game reload and the start-up reload share it.
    StartupSequence& AddRecordsAndConfigsReloads(StartupSequence& steps);
    // Runs the steps; on a failure releases the reload's hold and passes the failure on.
    platform::task::Task<> RunReload(StartupSequence& steps, std::string_view kind, bool keepReloadingFlag);

    void WriteLevel();
    void UnloadLevel();
    void SaveModeAndLock();
    void LockSaving();
    void UnlockSaving();
    void Release();

    state::AddressablesService& addressablesService_;
    LoadingScreenController* loadingScreenController_;
    ApproveService& approveService_;
    common::IReloadable& globalConfigContainer_;
    state::GlobalUserDataContainer& globalUserDataContainer_;
    common::IReloadable& balanceVersionService_;
    GlobalUserDataSyncHelper& globalUserDataSyncHelper_;
    common::IReloadable& abTestService_;
    config::IModeConfigReloadable& specificConfigReloads_;
    const state::SpecificConfigContainer& specificConfigContainer_;
    state::UserDataContainer& userDataContainer_;
    userdata::InstallTimeService& installTimeService_;
    common::IReloadable& levelDataContainer_;
    config::IModeConfigReloadable& eventConfigContainer_;
    userdata::UserDataSaver& userDataSaver_;
    common::IAsyncInitializable<common::InitialArguments>& gameSceneLoader_;

    std::function<void()> modeVariantsStep_;
    common::IReloadable* eventsReload_ = nullptr;
    common::IReloadable* tutorialReload_ = nullptr;
    common::IReloadable* abTestsReport_ = nullptr;
    field::LevelManager* levelManager_ = nullptr;
    ui::window::WindowController* windowController_ = nullptr;

    platform::log::FeatureLog log_{"Reload"};
    bool isReloading_ = false;
    bool savingLockedByReload_ = false;
    bool wholeGameReloadAnnounced_ = false;
    platform::reactive::Subject<std::shared_ptr<const EventReloadData>> beforeEventReload_;
    platform::reactive::Subject<std::shared_ptr<const EventReloadData>> afterEventReload_;
    platform::reactive::Subject<bool> beforeWholeGameReload_;
    platform::reactive::Subject<platform::reactive::Unit> afterBalanceVersionChanged_;
};

}  // namespace tobrins::startup
