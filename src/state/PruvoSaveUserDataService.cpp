/*
 * Turns game triggers and a timer into save-alls, at most one at a time, run as a coroutine. Three
 * flags steer them: `isSaving_` and `forceDisable_` drop a new request, while a false `isEnabled_`
 * lets it start and then wait. OnLevelLoaded raises `isEnabled_`, and a level unload or an event
 * reload lowers it. Play time is counted at the request, but the level and the records are saved
 * only after the wait.
 */
#include "state/PruvoSaveUserDataService.h"

#include <exception>
#include <utility>

#include "common/VisitClock.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/StatisticsData.h"

namespace tobrins::state {

namespace {

// Time counted since the mark. A clock reading below the mark means the clock began anew (a new
// live event's session) after the mark was taken: all of its reading is new time then, and never
// is time taken away.
std::int64_t TimeSinceMark(std::int64_t reading, std::int64_t mark) {
    if (reading < 0) {
        return 0;
    }
    // With a mark of 100, a reading of 130 gives 30 new seconds, and a reading of 20 gives 20.
    return reading >= mark ? reading - mark : reading;
}

}  // namespace

PruvoSaveUserDataService::PruvoSaveUserDataService(UserDataContainer& modeUserData,
                                                   GlobalUserDataContainer& globalUserData,
                                                   const state::SpecificConfigContainer& configs,
                                                   userdata::SessionPlayTimeMarks& sessionMarks,
                                                   Triggers triggers, Hooks hooks)
    : modeUserData_(modeUserData),
      globalUserData_(globalUserData),
      configs_(configs),
      sessionMarks_(sessionMarks),
      triggers_(std::move(triggers)),
      hooks_(std::move(hooks)) {}

// The subscriptions and both coroutines use `this`, so they must end before the members go.
PruvoSaveUserDataService::~PruvoSaveUserDataService() {
    Dispose();
}

void PruvoSaveUserDataService::Initialize() {
    if (triggers_.applicationFocus != nullptr) {
        focusToken_ =
            triggers_.applicationFocus->Add([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    }
    disposables_.Add(triggers_.zoneUnlocked.Subscribe([this] { SaveAll("ZoneUnlocked"); }));
    disposables_.Add(triggers_.checkpointActivated.Subscribe([this] { SaveAll("CheckPointActivation"); }));
    disposables_.Add(triggers_.fieldChanged.Subscribe([this] { SaveAll("EntityRemoveStream"); }));
    disposables_.Add(triggers_.downtime.Subscribe([this] {
        // The stamp comes before SaveAll so that this save can include it. With no level loaded
        // the visit is not stamped, but the save-all is still requested and waits.
        if (CanSaveNow()) {
            StampLastVisit();
        }
        SaveAll("OnDowntime");
    }));
    disposables_.Add(triggers_.wheelRewarded.Subscribe([this] { SaveAll("Rewarded"); }));
    disposables_.Add(triggers_.purchased.Subscribe([this] { SaveAll("PurchasedStream"); }));
    disposables_.Add(triggers_.promotionClosed.Subscribe([this] { SaveAll("PromotionClosed"); }));
    // Only closes the gate. Requests made from here on wait until OnLevelLoaded opens it again.
    disposables_.Add(triggers_.beforeEventReload.Subscribe([this] { isEnabled_ = false; }));
    disposables_.Add(
        triggers_.beforeWholeGameReload.Subscribe([this](bool isStarting) { forceDisable_ = isStarting; }));
    disposables_.Add(triggers_.beforeLevelUnload.Subscribe([this] { isEnabled_ = false; }));

    const std::int32_t interval = configs_.Parameters.AutoSaveInterval;
    if (interval > 0) {
        interval_ = IntervalLoop(static_cast<double>(interval), stop_.Token());
    } else {
        log_.Warning("The auto-save interval of the mode's parameters is {}; the timed save is off",
                     interval);
    }
}

void PruvoSaveUserDataService::Dispose() {
    if (triggers_.applicationFocus != nullptr && focusToken_ != platform::reactive::Event<bool>::kNoToken) {
        triggers_.applicationFocus->Remove(focusToken_);
    }
    // Reset so that a second Dispose, such as the destructor's, does not remove the token again.
    focusToken_ = platform::reactive::Event<bool>::kNoToken;
    disposables_.Clear();
    stop_.Cancel();
    // Ends a save-all that waits for a level and the interval where they wait.
    saveAll_ = {};
    interval_ = {};
}

void PruvoSaveUserDataService::OnApplicationFocus(bool hasFocus) {
    // Unlike the other triggers, a focus change without a loaded level is dropped rather than left
    // waiting.
    if (!CanSaveNow()) {
        return;
    }
    // Both gaining and losing focus save, but only losing it counts as the end of a visit.
    if (!hasFocus) {
        StampLastVisit();
    }
    SaveAll(FocusCaller);
}

void PruvoSaveUserDataService::StampLastVisit() {
    modeUserData_.Persistent().ReadWrite().LastVisitTimeUtc = common::VisitClock::CurrentUtc();
}

void PruvoSaveUserDataService::SaveAll(const std::string& caller) {
    if (isSaving_ || forceDisable_) {
        return;
    }
    // Set before the routine starts: with a level loaded the routine finishes inside the call and
    // clears the flag itself. Setting it afterwards would leave it true and block every later
    // save.
    isSaving_ = true;
    saveAll_ = SaveAllRoutine(caller, stop_.Token());
}

void PruvoSaveUserDataService::AddPlayTime() {
    userdata::IUserDataProxy<userdata::StatisticsData>& statistics = globalUserData_.Statistics();
    const std::int64_t sessionClock = userdata::StatisticsData::SessionClockSeconds();
    const std::int64_t added = TimeSinceMark(sessionClock, sessionMarks_.LastSavedTimeInSession);
    // The mark moves to the present reading so that the next call does not count the same seconds
    // again. With a mark of 100, a clock of 160 and a total of 1000, the total becomes 1060 and
    // the hook gets 1000 and 1060.
    sessionMarks_.LastSavedTimeInSession = sessionClock;
    statistics.ReadOnly().SetLastSavedTimeInSession(sessionClock);

    userdata::StatisticsData& record = statistics.ReadWrite();
    const std::int64_t previousTotal = record.TotalTimeInGame;
    record.TotalTimeInGame = previousTotal + added;
    if (hooks_.onTotalTimeInGameUpdate) {
        hooks_.onTotalTimeInGameUpdate(previousTotal, record.TotalTimeInGame);
    }
}

void PruvoSaveUserDataService::AddEventTime() {
    // An absent hook reads as 0, which adds nothing to a mark of zero or above and sets the mark
    // to 0.
    const std::int64_t eventClock = hooks_.sessionTimeInEvent ? hooks_.sessionTimeInEvent() : 0;
    const std::int64_t added = TimeSinceMark(eventClock, sessionMarks_.LastSavedTimeInEventSession);
    sessionMarks_.LastSavedTimeInEventSession = eventClock;
    userdata::IUserDataProxy<userdata::StatisticsData>& statistics = globalUserData_.Statistics();
    statistics.ReadOnly().SetLastSavedTimeInEventSession(eventClock);
    statistics.ReadWrite().TotalTimeInCurrentEvent += added;
}

// Covers global records only; the mode's records are written by ForceSave at the end of the
// routine.
void PruvoSaveUserDataService::RequestGlobalSaves() {
    GlobalUserDataContainer& global = globalUserData_;
    global.HardResource().RequestSave();
    global.KeyResource().RequestSave();
    global.CrownResource().RequestSave();
    global.CompassResource().RequestSave();
    global.NoAdsData().RequestSave();
    global.CurrentDay().RequestSave();
    global.Statistics().RequestSave();
    global.MechanicsData().RequestSave();
    global.GdprData().RequestSave();
    global.FirstEnterData().RequestSave();
    global.VIPSubscribtionData().RequestSave();
    global.DailyRewardsData().RequestSave();
    global.GlobalResources().RequestSave();
    global.IAPData().RequestSave();
}

// The caller's name is taken by value because the routine may suspend and outlive the string that
// SaveAll was given by reference.
platform::task::Task<> PruvoSaveUserDataService::SaveAllRoutine(std::string caller,
                                                                platform::task::CancellationToken token) {
    try {
        // Counted before the wait, up to the moment of the request. Time spent waiting lies past
        // the new marks and falls to the next save-all.
        AddPlayTime();
        AddEventTime();
        if (!CanSaveNow()) {
            co_await platform::task::WaitUntil([this] { return CanSaveNow(); }, token);
        }
        // The level must be in its record before ForceSave below, or the forced save would miss
        // the current field.
        if (hooks_.writeLevelToUserData) {
            hooks_.writeLevelToUserData();
        }
        RequestGlobalSaves();
        // Fires ahead of ForceSave, so what subscribers change in the mode's records during the
        // call can still be saved.
        forceSaveAllTrigger_.OnNext(caller);
        modeUserData_.ForceSave();
    } catch (const platform::task::OperationCanceledException&) {
        // The scene went away while the save-all waited for a level.
    } catch (...) {
        platform::log::Logger::Exception(std::current_exception(), "SaveUserData> save-all of " + caller);
    }
    // Reached after success, cancellation and failure alike, so a failed save-all does not block
    // later ones.
    isSaving_ = false;
}

platform::task::Task<> PruvoSaveUserDataService::IntervalLoop(double seconds,
                                                              platform::task::CancellationToken token) {
    while (true) {
        // The wait comes first, so the first timed save is one full interval after Initialize. It
        // stands outside the try, so an exception from it ends the loop instead of being logged
        // and repeated.
        co_await platform::task::Delay(seconds, token);
        if (!CanSaveNow()) {
            // A tick without a loaded level is skipped, not made up for when one loads.
            continue;
        }
        try {
            StampLastVisit();
            SaveAll("Observable.Interval");
        } catch (...) {
            platform::log::Logger::Exception(std::current_exception(), "SaveUserData> timed save");
        }
    }
}

}  // namespace tobrins::state
