#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "common/Int2.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"

namespace tobrins::adventure {

class AdventureLevelDataController;
class AdventureLogicManager;
class IAdventureEnvironmentManager;
class IAdventureModeScene;
class IAdventureProgressProvider;
class IAdventureVisit;
class IAdventureZoneInfoProvider;

// The adventure mode: its map shown inside the game scene, entered from the HUD. Alive for the
// whole scene; every entry builds a fresh visit (a child root with its own services) and every exit
// throws it away, so nothing of a visit outlives it but the saved records. The mine keeps running
// meanwhile; only its field, input, windows and popups give way.
//
// Entering is all or nothing: when a step fails (the content, the map, a service's start), the
// failure is logged, what was done is undone in the order of an exit, the reload screen lifts and
// the mine's field takes input again.
class AdventureService {
public:
    struct Services {
        IAdventureProgressProvider& Progress;
        IAdventureModeScene& Scene;
        std::function<bool()> IsMainMode;
        // The stored level of the mode's persistent record (0-based).
        std::function<std::int32_t()> StoredLevel;
        // The unlock level of the HUD's adventure button in the UI-unlock config; none without an
        // entry.
        std::function<std::optional<std::int32_t>()> AdventureButtonUnlockLevel;
    };

    explicit AdventureService(Services services);
    AdventureService(const AdventureService&) = delete;
    AdventureService& operator=(const AdventureService&) = delete;
    // A visit still open is disposed.
    virtual ~AdventureService();

    // Once, in the scene's start.
    void Initialize();
    // Once per scene start, in the main game and while the progress record asks for it: a player
    // below the adventure button's unlock level gets the new map, rewards and passes, everybody
    // else keeps the old ones. The choice is written at once.
    void CheckMigration();

    // Enters the mode; the caller does not wait. Ignored while a visit is open or entering.
    virtual void RunAdventureMode();
    // Leaves the mode at once; nothing when it is not active.
    void ExitFromAdventureMode();
    // At the scene's end: a visit still open is disposed and its content let go, while the scene's
    // services it uses are still there; the scene itself is not given back.
    void Dispose();

    // Fires once per exit, after the visit's services are disposed.
    platform::reactive::Observable<platform::reactive::Unit> Exited() const { return exited_.AsObservable(); }
    // Entered and running.
    bool IsActive() const { return active_; }
    // A visit is entering or running.
    bool HasVisit() const { return visit_ != nullptr; }

    // The map's size, (0, 0) outside the mode.
    common::Int2 WorldSize() const;
    // The services of the open visit; nullptr outside the mode.
    AdventureLogicManager* LogicManager() const;
    AdventureLevelDataController* LevelController() const;
    IAdventureEnvironmentManager* EnvironmentManager() const;
    const IAdventureZoneInfoProvider* ZoneInfoProvider() const;

protected:
    // For doubles that only count the HUD's calls: such a service has no scene, and entering,
    // leaving and the migration check do nothing.
    AdventureService();

private:
    // What an entry has done so far, for its undoing.
    struct EntrySteps {
        bool reloadShown = false;
        bool mainHidden = false;
        bool contentLoading = false;
    };

    platform::task::Task<> Enter();
    void UndoEntry(const EntrySteps& done);
    void MarkShown();
    void RetireVisit();
    platform::task::Task<> DropRetiredNextFrame();
    void Keep(platform::task::Task<> task);
    static void Step(std::string_view name, const std::function<void()>& action);

    std::unique_ptr<Services> services_;
    std::unique_ptr<IAdventureVisit> visit_;
    // Visits that ended, destroyed a frame later: an exit may be asked for from one of their streams.
    std::vector<std::unique_ptr<IAdventureVisit>> retired_;
    platform::reactive::CompositeDisposable visitSubscriptions_;
    platform::reactive::Subject<platform::reactive::Unit> exited_;
    platform::task::Task<> entering_;
    std::vector<platform::task::Task<>> running_;
    bool active_ = false;
};

}  // namespace tobrins::adventure
