/*
 * Drives the adventure mode through entry, play and exit, with visit_ as the shared state that the
 * accessors and guards look at. RunAdventureMode starts the Enter coroutine, which either ends
 * with active_ set or goes through UndoEntry. ExitFromAdventureMode takes the same parts down
 * again and passes the visit to RetireVisit, which delays its destruction by a frame. Teardown
 * actions run through Step, so one that throws does not keep the next from running.
 */
#include "adventure/AdventureService.h"

#include <exception>
#include <string>
#include <utility>

#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/IAdventureModeScene.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureVisit.h"
#include "platform/log/ExceptionMessage.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"

namespace tobrins::adventure {

namespace {

const platform::log::FeatureLog& AdventureServiceLog() {
    static const platform::log::FeatureLog log("Adventure");
    return log;
}

}  // namespace

AdventureService::AdventureService() = default;

AdventureService::AdventureService(Services services)
    : services_(std::make_unique<Services>(std::move(services))) {}

AdventureService::~AdventureService() {
    // The entry's task is let go before the visit it works on is disposed.
    entering_ = {};
    visitSubscriptions_.Dispose();
    if (visit_ != nullptr) {
        // Step also matters here because an exception that leaves a destructor ends the program.
        Step("Disposing the visit at the scene's end", [this] { visit_->Dispose(); });
    }
    // The kept tasks touch retired_ when they resume, so they go before it.
    running_.clear();
    retired_.clear();
    visit_.reset();
}

void AdventureService::Dispose() {
    entering_ = {};
    active_ = false;
    visitSubscriptions_.Clear();
    if (visit_ == nullptr) {
        return;
    }
    AdventureServiceLog().Log("The scene ends during a visit; the visit is disposed");
    Step("Releasing the content", [this] { visit_->ReleaseContent(); });
    Step("Disposing the visit", [this] { visit_->Dispose(); });
    // No frame is awaited here, unlike in RetireVisit; without a drop already under way, the visit
    // stays in retired_ until the destructor.
    retired_.push_back(std::move(visit_));
}

void AdventureService::Initialize() {
    CheckMigration();
}

void AdventureService::CheckMigration() {
    if (services_ == nullptr || !services_->IsMainMode()) {
        return;
    }
    auto& progress = services_->Progress.AdventureProgress();
    if (!progress.ReadOnly().NeedToCheckMigration()) {
        return;
    }
    const std::optional<std::int32_t> unlockLevel = services_->AdventureButtonUnlockLevel();
    // The stored level counts from 0, hence the + 1. With an unlock level of 20, a stored 18 gives
    // 19 < 20 and the new map, while a stored 19 gives 20 and keeps the old one. Without an unlock
    // level the old map stays too.
    const bool takesNewMap = unlockLevel.has_value() && services_->StoredLevel() + 1 < *unlockLevel;
    AdventureProgressData& data = progress.ReadWrite();
    if (takesNewMap) {
        data.UseOldMapAndRewards = false;
    }
    data.NeedToCheckMigration = false;
    // Written now: a choice lost to a kill would be made again later, on another level.
    progress.ForceSave();
    AdventureServiceLog().Log("The {} map, rewards and passes are the player's",
                              data.UseOldMapAndRewards ? "old" : "new");
}

void AdventureService::RunAdventureMode() {
    if (services_ == nullptr) {
        return;
    }
    // Testing visit_ alone is not enough: a failed entry has already moved it away while its task
    // still lifts the reload screen.
    if (visit_ != nullptr || !entering_.IsCompleted()) {
        AdventureServiceLog().Warning("Entering the adventure while a visit is open is ignored");
        return;
    }
    entering_ = Enter();
}

platform::task::Task<> AdventureService::Enter() {
    IAdventureModeScene& scene = services_->Scene;
    EntrySteps done;
    // Renamed before each action, so that the error line below names the one that threw.
    std::string step = "building the visit";
    std::exception_ptr failure;
    try {
        visit_ = scene.BindVisit();
        step = "showing the reload screen";
        done.reloadShown = true;
        scene.ShowReloadScreen();
        step = "hiding the mine";
        // Set before the call, not after it, so that a call that fails half way is undone as well.
        // If HideMainGame throws, mainHidden is true and contentLoading still false: the mine is
        // shown again and no content is released.
        done.mainHidden = true;
        scene.HideMainGame(visit_->LogicManager().IsEntityClaimInProgress(), visitSubscriptions_);
        step = "loading the content";
        done.contentLoading = true;
        visit_->LoadContent();
        step = "starting the map";
        co_await visit_->StartGame();
        step = "listening to the HUD";
        visitSubscriptions_.Add(visit_->CloseRequested().Subscribe([this](platform::reactive::Unit) {
            // The visit has the last word on closing; a request it does not allow is dropped, not
            // kept for later.
            if (visit_ != nullptr && visit_->IsCanCloseAdventure()) {
                ExitFromAdventureMode();
            }
        }));
        MarkShown();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure != nullptr) {
        AdventureServiceLog().Error("Entering failed while {}: {}; the mine comes back", step,
                                    platform::log::ExceptionMessage(failure));
        UndoEntry(done);
        co_return;
    }
    // From here on the entry counts as done. The remaining actions go through Step, so a failure
    // in them is logged and the player stays in the mode.
    active_ = true;
    Step("Reporting the entry", [this] { visit_->OnEntered(); });
    Step("Hiding the reload screen", [&scene] { scene.HideReloadScreen(); });
    Step("Showing the intro", [this] { visit_->ShowIntroIfDue(); });
}

// Runs outside the catch block with whatever Enter reached. contentLoading implies a bound visit,
// but visit_ is null when BindVisit itself threw, hence the separate check further down.
void AdventureService::UndoEntry(const EntrySteps& done) {
    IAdventureModeScene& scene = services_->Scene;
    visitSubscriptions_.Clear();
    if (done.contentLoading) {
        Step("Releasing the content", [this] { visit_->ReleaseContent(); });
    }
    if (done.mainHidden) {
        Step("Showing the mine", [&scene] { scene.ShowMainGame(); });
    }
    if (visit_ != nullptr) {
        Step("Disposing the visit", [this] { visit_->Dispose(); });
        RetireVisit();
    }
    // Also when showing it failed half way.
    Step("Hiding the reload screen", [&scene] { scene.HideReloadScreen(); });
}

// AdventureUnlockService reads this flag as its "entered once" rule, so the mode stays open to the
// player afterwards. Later entries find it set and ask for no save.
void AdventureService::MarkShown() {
    auto& progress = services_->Progress.AdventureProgress();
    if (progress.ReadOnly().AdventureShown().Value()) {
        return;
    }
    progress.ReadWrite().AdventureShown.SetValue(true);
    progress.RequestSave();
}

void AdventureService::ExitFromAdventureMode() {
    if (!active_ || services_ == nullptr) {
        return;
    }
    IAdventureModeScene& scene = services_->Scene;
    Step("Showing the reload screen", [&scene] { scene.ShowReloadScreen(); });
    // Cleared before the visit hears of the exit, so that another exit request raised during the
    // teardown stops at the guard above.
    active_ = false;
    if (visit_ != nullptr) {
        Step("Reporting the exit", [this] { visit_->OnExit(); });
    }
    // Clear, not Dispose: the same container takes the subscriptions of the next visit.
    visitSubscriptions_.Clear();
    if (visit_ != nullptr) {
        Step("Releasing the content", [this] { visit_->ReleaseContent(); });
    }
    Step("Showing the mine", [&scene] { scene.ShowMainGame(); });
    if (visit_ != nullptr) {
        Step("Disposing the visit", [this] { visit_->Dispose(); });
        RetireVisit();
    }
    // Listeners already find IsActive and HasVisit false, and the reload screen is still up while
    // they run.
    exited_.OnNext(platform::reactive::Unit{});
    Step("Hiding the reload screen", [&scene] { scene.HideReloadScreen(); });
}

// The move leaves visit_ null at once, so the accessors return nullptr while the object itself
// lives on for the code still running inside it.
void AdventureService::RetireVisit() {
    retired_.push_back(std::move(visit_));
    Keep(DropRetiredNextFrame());
}

platform::task::Task<> AdventureService::DropRetiredNextFrame() {
    co_await platform::task::NextFrame();
    // Empties the whole list: a second visit retired in the same frame goes too, and its own task
    // then finds nothing left.
    retired_.clear();
}

// Holds unfinished tasks so that they can resume. Finished ones are swept out at the next call, so
// the last one stays in the list until then or until the destructor.
void AdventureService::Keep(platform::task::Task<> task) {
    std::erase_if(running_, [](const platform::task::Task<>& kept) { return kept.IsCompleted(); });
    if (!task.IsCompleted()) {
        running_.push_back(std::move(task));
    }
}

// Logs an exception and swallows it, so the caller cannot tell that the action failed. Enter
// therefore calls its early actions directly, where a failure has to reach the undo.
void AdventureService::Step(std::string_view name, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        AdventureServiceLog().Error("{} failed: {}", name, exception.what());
    } catch (...) {
        AdventureServiceLog().Error("{} failed", name);
    }
}

common::Int2 AdventureService::WorldSize() const {
    return visit_ != nullptr ? visit_->LevelController().LevelData().FieldSize : common::Int2{};
}

AdventureLogicManager* AdventureService::LogicManager() const {
    return visit_ != nullptr ? &visit_->LogicManager() : nullptr;
}

AdventureLevelDataController* AdventureService::LevelController() const {
    return visit_ != nullptr ? &visit_->LevelController() : nullptr;
}

IAdventureEnvironmentManager* AdventureService::EnvironmentManager() const {
    return visit_ != nullptr ? &visit_->EnvironmentManager() : nullptr;
}

const IAdventureZoneInfoProvider* AdventureService::ZoneInfoProvider() const {
    return visit_ != nullptr ? &visit_->ZoneInfoProvider() : nullptr;
}

}  // namespace tobrins::adventure
