#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/IInitializable.h"
#include "platform/log/Logger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "userdata/SessionPlayTimeMarks.h"

namespace tobrins::state {

class GlobalUserDataContainer;
class SpecificConfigContainer;
class UserDataContainer;

// Decides when the player's state is written: after every moment from which progress must not be
// lost it runs the save-all, which counts the play time, puts the field into the level record,
// hands the global records that change during play to the saver and force-saves the mode's
// records. The saver writes only what is dirty. Saving waits while no level is loaded and is
// dropped while a whole-game reload is being prepared.
//
// A service of the game scene, made anew with every scene.
class PruvoSaveUserDataService final : public common::IInitializable<> {
public:
    using Unit = platform::reactive::Unit;

    // What fires the save points. A source that is not in the game yet stays a default stream,
    // which never fires.
    struct Triggers {
        // ApplicationEventsService::ApplicationFocus: true on gaining focus, false on losing it.
        platform::reactive::Event<bool>* applicationFocus = nullptr;
        // ZonesService::ZoneUnlocked merged with ZonesService::GateFilled.
        platform::reactive::Observable<Unit> zoneUnlocked;
        // The tutorial's checkpoint activations.
        platform::reactive::Observable<Unit> checkpointActivated;
        // Field::EntityRemoveStream, EntityAddStream and EntityMoveStream merged.
        platform::reactive::Observable<Unit> fieldChanged;
        // DowntimeService::DowntimeStream.
        platform::reactive::Observable<Unit> downtime;
        // The fortune wheel's Rewarded.
        platform::reactive::Observable<Unit> wheelRewarded;
        // The purchase controller's purchased stream.
        platform::reactive::Observable<Unit> purchased;
        // PromotionsController::PromotionClosed merged with
        // SpecialPromotionsController::SpecialPromotionClosed.
        platform::reactive::Observable<Unit> promotionClosed;
        // ReloadService::BeforeEventReloadStream.
        platform::reactive::Observable<Unit> beforeEventReload;
        // ReloadService::BeforeWholeGameReloadStream: true as it starts, false once it has ended.
        platform::reactive::Observable<bool> beforeWholeGameReload;
        // LevelManager::BeforeLevelUnloadStream.
        platform::reactive::Observable<Unit> beforeLevelUnload;
    };

    // Calls into services of other parts of the game. An absent one is skipped.
    struct Hooks {
        // LevelManager::WriteLevelToUserData.
        std::function<void()> writeLevelToUserData;
        // EventsService::SessionTimeInEvent_Seconds: seconds spent in the current event in this run.
        std::function<std::int64_t()> sessionTimeInEvent;
        // MarketingEvents::OnTotalTimeInGameUpdate(previous total, new total), in seconds.
        std::function<void(std::int64_t, std::int64_t)> onTotalTimeInGameUpdate;
    };

    static constexpr const char* FocusCaller = "OnApplicationFocus";

    // sessionMarks: the run's marks, kept by the global root for the whole run.
    PruvoSaveUserDataService(UserDataContainer& modeUserData, GlobalUserDataContainer& globalUserData,
                             const state::SpecificConfigContainer& configs,
                             userdata::SessionPlayTimeMarks& sessionMarks, Triggers triggers, Hooks hooks);
    ~PruvoSaveUserDataService() override;
    PruvoSaveUserDataService(const PruvoSaveUserDataService&) = delete;
    PruvoSaveUserDataService& operator=(const PruvoSaveUserDataService&) = delete;

    // Subscribes every trigger; the auto-save interval is read now, once.
    void Initialize() override;
    // Ends every subscription and a save-all that still waits for a level.
    void Dispose();

    // Starts a save-all and does not wait for it.
    void RequestSaveAll(const std::string& caller) { SaveAll(caller); }
    // Does nothing while a save-all runs (also one that waits for a level) or while a whole-game
    // reload is being prepared. Otherwise runs to the end at once when a level is loaded, else once
    // one is.
    void SaveAll(const std::string& caller);

    // From the level-loaded fan-out: saving may go on.
    void OnLevelLoaded() { isEnabled_ = true; }

    // The caller of each save-all, just before the mode's records are force-saved.
    platform::reactive::Observable<std::string> ForceSaveAllTrigger() const { return forceSaveAllTrigger_; }

    bool IsSaving() const { return isSaving_; }
    bool IsEnabled() const { return isEnabled_; }
    bool IsHeldOff() const { return forceDisable_; }

private:
    bool CanSaveNow() const { return isEnabled_ && !forceDisable_; }
    void StampLastVisit();
    void OnApplicationFocus(bool hasFocus);
    void AddPlayTime();
    void AddEventTime();
    void RequestGlobalSaves();
    platform::task::Task<> SaveAllRoutine(std::string caller, platform::task::CancellationToken token);
    platform::task::Task<> IntervalLoop(double seconds, platform::task::CancellationToken token);

    UserDataContainer& modeUserData_;
    GlobalUserDataContainer& globalUserData_;
    const state::SpecificConfigContainer& configs_;
    userdata::SessionPlayTimeMarks& sessionMarks_;
    Triggers triggers_;
    Hooks hooks_;

    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::Event<bool>::Token focusToken_ = platform::reactive::Event<bool>::kNoToken;
    platform::reactive::Subject<std::string> forceSaveAllTrigger_;
    platform::task::CancellationTokenSource stop_;
    platform::task::Task<> saveAll_;
    platform::task::Task<> interval_;

    bool isSaving_ = false;
    bool isEnabled_ = false;
    bool forceDisable_ = false;

    platform::log::FeatureLog log_{"SaveUserData"};
};

}  // namespace tobrins::state
