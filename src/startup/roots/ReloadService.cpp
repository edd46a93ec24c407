/*
 * Runs the four kinds of reload as sequences of named steps. Each public entry first takes
 * isReloading_ through TryBegin and then hands over to a coroutine that lists its steps and awaits
 * them. Step groups needed by more than one reload are appended by helpers that return the same
 * sequence, so the chain goes on after them. A failure is kept, Release gives back whatever the
 * flags say is still held, and the failure is thrown on to the caller. On success RunReload clears
 * isReloading_, while a switch of mode leaves that to OnGameInitializationComplete.
 */
#include "startup/roots/ReloadService.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "config/IModeConfigReloadable.h"
#include "events/EventsService.h"
#include "field/LevelManager.h"
#include "startup/ApproveService.h"
#include "startup/roots/GlobalUserDataSyncHelper.h"
#include "startup/roots/LoadingScreenController.h"
#include "startup/roots/StartupSequence.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/window/WindowController.h"
#include "userdata/InstallTimeService.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {

namespace task = platform::task;

ReloadService::ReloadService(
    state::AddressablesService& addressablesService, LoadingScreenController* loadingScreenController,
    ApproveService& approveService, common::IReloadable& globalConfigContainer,
    state::GlobalUserDataContainer& globalUserDataContainer, common::IReloadable& balanceVersionService,
    GlobalUserDataSyncHelper& globalUserDataSyncHelper, common::IReloadable& abTestService,
    config::IModeConfigReloadable& specificConfigReloads,
    const state::SpecificConfigContainer& specificConfigContainer,
    state::UserDataContainer& userDataContainer, userdata::InstallTimeService& installTimeService,
    common::IReloadable& levelDataContainer, config::IModeConfigReloadable& eventConfigContainer,
    userdata::UserDataSaver& userDataSaver,
    common::IAsyncInitializable<common::InitialArguments>& gameSceneLoader)
    : addressablesService_(addressablesService),
      loadingScreenController_(loadingScreenController),
      approveService_(approveService),
      globalConfigContainer_(globalConfigContainer),
      globalUserDataContainer_(globalUserDataContainer),
      balanceVersionService_(balanceVersionService),
      globalUserDataSyncHelper_(globalUserDataSyncHelper),
      abTestService_(abTestService),
      specificConfigReloads_(specificConfigReloads),
      specificConfigContainer_(specificConfigContainer),
      userDataContainer_(userDataContainer),
      installTimeService_(installTimeService),
      levelDataContainer_(levelDataContainer),
      eventConfigContainer_(eventConfigContainer),
      userDataSaver_(userDataSaver),
      gameSceneLoader_(gameSceneLoader) {}

bool ReloadService::TryBegin(std::string_view kind) {
    // Tested and set in one synchronous stretch, so two requests of one frame cannot both pass.
    if (isReloading_) {
        log_.Warning("A {} was asked for while another reload runs; it is ignored", kind);
        return false;
    }
    // Whoever gets true must see to it that the flag falls again, on failure too: while it is set,
    // every later request is turned away.
    isReloading_ = true;
    return true;
}

// Not a coroutine itself, so the flag is taken during the call. A refused request gets a completed
// task: the caller cannot tell it from a finished switch, and its reloadEnded is not run.
task::Task<> ReloadService::ReloadWithEventId(std::string eventId, common::EventType eventType,
                                              ReloadEnded reloadEnded) {
    if (!TryBegin("switch of mode")) {
        return task::Task<>::FromResult();
    }
    return EventReload(std::move(eventId), eventType, std::move(reloadEnded));
}

task::Task<> ReloadService::ReloadWholeGame() {
    if (!TryBegin("whole-game reload")) {
        return task::Task<>::FromResult();
    }
    return WholeGameReload();
}

task::Task<> ReloadService::ReloadGameOnStart() {
    if (!TryBegin("start-up data reload")) {
        return task::Task<>::FromResult();
    }
    return StartUpReload();
}

task::Task<> ReloadService::VersionUpgradeReload() {
    if (!TryBegin("balance-version reload")) {
        return task::Task<>::FromResult();
    }
    return VersionReload();
}

// eventId, eventType and reloadEnded are taken by value so that they live in the coroutine's
// frame. The steps refer to them by reference and run across several suspensions, when a caller's
// own strings may be gone.
task::Task<> ReloadService::EventReload(std::string eventId, common::EventType eventType,
                                        ReloadEnded reloadEnded) {
    // Filled before any step runs: the step that switches the event id overwrites what the first
    // element is read from.
    std::shared_ptr<const EventReloadData> data;
    try {
        // The mode's type is the one the assets were switched to: every switch sets both together.
        data = std::make_shared<const EventReloadData>(EventReloadData{
            EventReloadElementData{events::EventsService::CurrentEventId(),
                                   addressablesService_.CurrentEventType()},
            EventReloadElementData{eventId, eventType},
            userDataContainer_.Persistent().ReadOnly().Level(),
        });
    } catch (...) {
        // The handler around the steps is not reached from here, so the flag taken by TryBegin is
        // given back on the spot.
        Release();
        throw;
    }

    // From the switch of the event id on, the old mode is gone; until saving is unlocked, nothing of
    // the new one is written. A failure in between may still go back to the main game.
    bool modeLeft = false;
    bool modeEntered = false;
    StartupSequence steps("Reload");
    steps
        .Call("announce the switch", [this, &data] { beforeEventReload_.OnNext(data); })
        // Building the reload screen takes a while: what the player earned is on the disk first, so
        // a game killed meanwhile loses nothing.
        .Call("save the mode's records", [this] { userDataContainer_.ForceSave(); })
        .Call("show the reload screen",
              [this, &eventId, eventType] {
                  if (loadingScreenController_ != nullptr) {
                      loadingScreenController_->ShowReloadScreenForEvent(eventId, eventType);
                  }
              })
        .Await("clear the windows", [this] { return ClearWindows(); })
        .Call("write the level into the records", [this] { WriteLevel(); })
        .Call("save the mode's records and lock saving", [this] { SaveModeAndLock(); })
        .Call("unload the level", [this, &modeLeft] {
            // Set before the unloading, so that a failure inside UnloadLevel already counts as
            // having left the old mode.
            modeLeft = true;
            UnloadLevel();
        });
    // The rereads are appended to the same sequence, so they run between the unloading and the
    // unlocking, with saving locked throughout.
    AddModeEntry(steps, eventId, eventType)
        .Call("unlock saving",
              [this, &modeEntered] {
                  // Set before the unlocking: from this step on a failure no longer leads back to
                  // the main game, even if the scene then fails to load.
                  modeEntered = true;
                  UnlockSaving();
              })
        .Call("announce the switch done", [this, &data] { afterEventReload_.OnNext(data); })
        .Await("finish the caller's work",
               [&reloadEnded] { return reloadEnded ? reloadEnded() : task::Task<>::FromResult(); })
        .Await("load the game scene", [this] { return gameSceneLoader_.Initialize(nullptr); });

    // A catch block cannot contain co_await, and the way back has to be awaited, so the failure is
    // stored here and dealt with after the handler.
    std::exception_ptr failure;
    try {
        co_await steps.Run();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        co_return;
    }
    // For an event, a failure at "clear the windows" finds modeLeft false and the old mode simply
    // goes on; one at "reload the levels" finds true and false and goes back; one at "load the
    // game scene" finds both true and does not. A failed switch into the main game is left out, as
    // the way back would repeat the same steps.
    if (modeLeft && !modeEntered && eventType != common::EventType::Main) {
        // The level is unloaded and the event cannot be entered: without a way back the game would
        // stay on the reload screen. The main game's records are on the disk since the lock.
        log_.Error("The switch of mode into {} failed at \"{}\"; the game goes back to the main game",
                   eventId, steps.CurrentStep());
        // Failures of the steps of the way back are swallowed inside, so control comes on to
        // Release either way. The caller gets the first failure even when the main game was
        // reached.
        co_await ReturnToMainGame(data);
    }
    log_.Error("The switch of mode failed at \"{}\"; the game goes on in the state it reached",
               steps.CurrentStep());
    // Lifts the lock if neither the switch nor the way back got as far as unlocking, and lets the
    // next reload in.
    Release();
    std::rethrow_exception(failure);
}

// Only appends steps; they run later, when this method has returned. The string behind eventId
// must therefore outlive the run, which both callers ensure by keeping it in their coroutine's
// frame, while eventType is copied into each step that needs it.
StartupSequence& ReloadService::AddModeEntry(StartupSequence& steps, const std::string& eventId,
                                             common::EventType eventType) {
    return steps
        .Call("switch the event id",
              [this, &eventId, eventType] {
                  events::EventsService::SetEventId(eventId, eventType);
                  addressablesService_.SetCurrentEventType(eventType);
              })
        .Call("choose the mode's variant",
              [this] {
                  if (modeVariantsStep_) {
                      modeVariantsStep_();
                  }
              })
        .Await("reload the install time", [this] { return installTimeService_.Reload(); })
        .Await("reload the event's configs",
               [this, eventType] { return eventConfigContainer_.Reload(eventType); })
        .Await("reload the mode's configs",
               [this, eventType] { return specificConfigReloads_.Reload(eventType); })
        .Await("reload the levels", [this] { return levelDataContainer_.Reload(); })
        .Await("reload the mode's records", [this] { return userDataContainer_.Reload(); })
        .Await("reload the review mode", [this] { return approveService_.Reload(); });
}

// Saving is still locked when this starts, or the failure came before the unlocking, so the
// sequence has its own unlock step. The before-stream is not sent again: its listeners get one
// announcement and then this new object on the after-stream. For a switch from the main game at
// level 12, that object names the main game as both origin and goal and keeps level 12.
task::Task<> ReloadService::ReturnToMainGame(std::shared_ptr<const EventReloadData> failed) {
    const std::string mainId(events::EventsService::MainEventId);
    // Those who heard of the switch hear where it ended.
    const auto data = std::make_shared<const EventReloadData>(EventReloadData{
        failed->Prev, EventReloadElementData{mainId, common::EventType::Main}, failed->PrevLevel});
    StartupSequence steps("Reload");
    AddModeEntry(steps, mainId, common::EventType::Main)
        .Call("unlock saving", [this] { UnlockSaving(); })
        .Call("announce the switch done", [this, &data] { afterEventReload_.OnNext(data); })
        .Await("load the game scene", [this] { return gameSceneLoader_.Initialize(nullptr); });
    bool back = false;
    try {
        co_await steps.Run();
        back = true;
    } catch (...) {
        // The sequence has logged the failure; the switch's own failure is the one passed on.
    }
    if (!back) {
        log_.Error("The way back to the main game failed at \"{}\" too", steps.CurrentStep());
    }
}

// Unlike a switch, this neither saves nor locks: the buffered saves are dropped after the windows
// have closed, so whatever their closing put there goes too.
task::Task<> ReloadService::WholeGameReload() {
    StartupSequence steps("Reload");
    steps
        .Call("show the reload screen",
              [this] {
                  // The main game's, whatever mode runs: the reload ends in the main game's scene.
                  if (loadingScreenController_ != nullptr) {
                      loadingScreenController_->ShowReloadScreenForEvent(events::EventsService::MainEventId,
                                                                         common::EventType::Main);
                  }
              })
        .Call("announce the reload",
              [this] {
                  // Set before the announcement, so that Release sends the closing false even if a
                  // listener of the true throws.
                  wholeGameReloadAnnounced_ = true;
                  beforeWholeGameReload_.OnNext(true);
              })
        // Nothing of the old progress is written from here on: the new one is on disk already.
        .Await("clear the windows", [this] { return ClearWindows(); })
        .Call("drop the buffered saves", [this] { userDataSaver_.CleanBuffer(); })
        .Call("unload the level", [this] { UnloadLevel(); });
    AddRecordsAndConfigsReloads(steps)
        .Await("reload the install time", [this] { return installTimeService_.Reload(); })
        .Await("reload the levels", [this] { return levelDataContainer_.Reload(); })
        .Await("reload the tutorial's sequences",
               [this] {
                   // The pointer is tested when the step runs, not when it is added, and a missing
                   // one counts as a finished step. The live events and the AB-test report are
                   // treated alike.
                   return tutorialReload_ != nullptr ? tutorialReload_->Reload() : task::Task<>::FromResult();
               })
        .Await("reload the event's configs", [this] { return eventConfigContainer_.Reload(); })
        .Await("reload the live events",
               [this] {
                   return eventsReload_ != nullptr ? eventsReload_->Reload() : task::Task<>::FromResult();
               })
        .Await("report the AB tests",
               [this] {
                   return abTestsReport_ != nullptr ? abTestsReport_->Reload() : task::Task<>::FromResult();
               })
        .Await("load the game scene", [this] { return gameSceneLoader_.Initialize(nullptr); })
        .Call("announce the reload done", [this] {
            // Cleared before the announcement: if a listener throws, Release finds nothing open
            // and does not send false a second time.
            wholeGameReloadAnnounced_ = false;
            beforeWholeGameReload_.OnNext(false);
        });
    co_await RunReload(steps, "whole-game reload", false);
}

// Loads no scene and touches no window or level. If a reread fails, Release lifts the lock, but
// the mode's records are not saved as they are at the regular end.
task::Task<> ReloadService::StartUpReload() {
    StartupSequence steps("Reload");
    steps.Call("lock saving", [this] {
        LockSaving();
        // What is buffered belongs to the progress that the chosen one replaces.
        userDataSaver_.CleanBuffer();
    });
    // The lock is lifted before the save, the same order SaveModeAndLock uses.
    AddRecordsAndConfigsReloads(steps).Call("unlock saving and save the mode's records", [this] {
        UnlockSaving();
        userDataContainer_.ForceSave();
    });
    co_await RunReload(steps, "start-up data reload", false);
}

// The items are matched only after both the global records and the global configs are reread,
// since the match compares the two. The AB tests are reassigned before the mode's configs are
// read.
StartupSequence& ReloadService::AddRecordsAndConfigsReloads(StartupSequence& steps) {
    return steps.Await("reload the global records", [this] { return globalUserDataContainer_.Reload(); })
        .Await("reload the balance versions", [this] { return balanceVersionService_.Reload(); })
        .Await("reload the global configs", [this] { return globalConfigContainer_.Reload(); })
        .Call("match the items to the configs", [this] { globalUserDataSyncHelper_.Sync(); })
        .Await("reassign the AB tests", [this] { return abTestService_.Reload(); })
        .Await("reload the mode's configs", [this] { return specificConfigReloads_.Reload(); })
        .Await("reload the mode's records", [this] { return userDataContainer_.Reload(); });
}

// Works under the running game: the level stays loaded, the records are not reread and saving is
// not locked.
task::Task<> ReloadService::VersionReload() {
    StartupSequence steps("Reload");
    steps.Await("reload the mode's configs", [this] { return specificConfigReloads_.Reload(); })
        .Await("reload the event's configs", [this] { return eventConfigContainer_.Reload(); })
        .Await("reload the levels", [this] { return levelDataContainer_.Reload(); })
        .Await("reload the global configs", [this] { return globalConfigContainer_.Reload(); })
        .Call("check the cards against the new configs",
              [this] {
                  // Has to follow the reread of the mode's configs, or the cards would be checked
                  // against the old version. The check gets the list of removed cards from the
                  // same records.
                  userdata::ResourceData& resources = userDataContainer_.Resource().ReadWrite();
                  resources.Cards.CheckCardsIntegrity(specificConfigContainer_.Cards, resources.RemovedCards);
              })
        .Call("announce the new version", [this] { afterBalanceVersionChanged_.OnNext(); });
    co_await RunReload(steps, "balance-version reload", false);
}

task::Task<> ReloadService::ClearWindows() {
    if (windowController_ == nullptr) {
        return task::Task<>::FromResult();
    }
    return windowController_->ClearAll();
}

// steps is a reference into the caller's frame, which stays alive because the caller awaits this
// task. kind is a view and is read after suspensions, so it must point at text that lasts, such as
// the literals passed here.
task::Task<> ReloadService::RunReload(StartupSequence& steps, std::string_view kind, bool keepReloadingFlag) {
    std::exception_ptr failure;
    try {
        co_await steps.Run();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        log_.Error("The {} failed at \"{}\"; the game goes on in the state it reached", kind,
                   steps.CurrentStep());
        // Releasing comes before the rethrow; otherwise isReloading_ would stay set and block
        // later reloads.
        Release();
        std::rethrow_exception(failure);
    }
    // Only a successful run heeds keepReloadingFlag; after a failure Release has cleared the flag
    // regardless.
    if (!keepReloadingFlag) {
        isReloading_ = false;
    }
}

void ReloadService::WriteLevel() {
    if (levelManager_ != nullptr) {
        levelManager_->WriteLevelToUserData();
    }
}

void ReloadService::UnloadLevel() {
    if (levelManager_ != nullptr) {
        levelManager_->UnloadLevel();
    }
}

// The second save of a switch: the first came before WriteLevel, so this one takes the level
// along. If ForceSave throws, the lock is not set and Release has none to lift.
void ReloadService::SaveModeAndLock() {
    userDataSaver_.UnLockSaveFunctional();
    userDataContainer_.ForceSave();
    LockSaving();
}

void ReloadService::LockSaving() {
    // What stays buffered (a save that failed) keeps the path it was requested for, so it is
    // written into the old mode's files once saving is unlocked, and read back if that mode loads
    // first.
    userDataSaver_.LockSaveFunctional();
    // Marks the lock as the reload's own, so that Release does not lift one set elsewhere.
    savingLockedByReload_ = true;
}

void ReloadService::UnlockSaving() {
    userDataSaver_.UnLockSaveFunctional();
    savingLockedByReload_ = false;
}

// Undoes only what the flags show as open. A whole-game reload failing at "reload the levels" has
// no lock but has announced itself, so only false is sent; one failing at "show the reload screen"
// sends nothing.
void ReloadService::Release() {
    if (savingLockedByReload_) {
        UnlockSaving();
    }
    if (wholeGameReloadAnnounced_) {
        wholeGameReloadAnnounced_ = false;
        beforeWholeGameReload_.OnNext(false);
    }
    // Cleared last, so a listener of the false just sent that asks for a reload at once is still
    // refused.
    isReloading_ = false;
}

}  // namespace tobrins::startup
