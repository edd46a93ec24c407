#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "common/CurrentEvent.h"
#include "common/EventType.h"
#include "common/GameMode.h"
#include "common/IReloadable.h"
#include "common/RarityType.h"
#include "config/ComplexitySpecificConfig.h"
#include "config/EventVariantConfig.h"
#include "events/EventDurationTimer.h"
#include "events/EventInfo.h"
#include "events/EventNotificationData.h"
#include "events/EventState.h"
#include "events/EventsServiceDependencies.h"
#include "events/IEventMagicPointsProvider.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "userdata/EventData.h"
#include "userdata/HistoryData.h"

namespace tobrins::events {

class EventsServiceInitialArguments;
class IEventReloadService;

// Which live event the calendar offers, in which state it is for this player, and whether the
// scene that runs is the main game or an event. One per run, kept across scene reloads and mode
// switches; its process-wide values (the current mode) are statics read without an instance.
//
// A service built without dependencies (the default constructor) knows no calendar: it stays in
// the main game with no event available.
class EventsService : public IEventMagicPointsProvider, public common::IReloadable {
public:
    using Unit = platform::reactive::Unit;

    static constexpr std::string_view MainEventId = common::CurrentEvent::MainEventId;
    // From this event number on the hidden magic points count instead of the magic level.
    static constexpr std::int32_t StartEventIdToUseHiddenMagicPoints = 111;

    // The mode whose scene runs now.
    static const std::string& CurrentEventId() { return common::CurrentEvent::Id(); }
    static common::EventType CurrentEventType();
    static bool IsMainMode() { return common::CurrentEvent::IsMainMode(); }
    // Main in the main game, else Event; never Undefined.
    static common::GameMode GameMode() {
        return IsMainMode() ? common::GameMode::Main : common::GameMode::Event;
    }
    // Switched together by the reload around a change of mode, while saving is locked.
    static void SetEventId(std::string eventId, common::EventType eventType);
    // The id alone, for the reload that passes the type separately.
    static void SetCurrentEventId(std::string eventId) { common::CurrentEvent::SetId(std::move(eventId)); }

    EventsService();
    explicit EventsService(EventsServiceDependencies dependencies);
    ~EventsService() override;
    EventsService(const EventsService&) = delete;
    EventsService& operator=(const EventsService&) = delete;

    // --- State and calendar ---

    // The event the player is offered or plays; "Main" when there is none.
    const std::string& AvailableEventId() const { return availableEventId_.Value(); }
    platform::reactive::ReadOnlyReactiveProperty<std::string> AvailableEventIdStream() const {
        return availableEventId_;
    }
    platform::reactive::ReadOnlyReactiveProperty<EventState> EventStateUpdatedStream() const {
        return eventState_;
    }
    void SetEventState(EventState state) { eventState_.SetValue(state); }
    platform::reactive::ReadOnlyReactiveProperty<bool> HasRewardsToClaimAfterReloadStream() const {
        return hasRewardsToClaimAfterReload_;
    }
    platform::reactive::Observable<Unit> AfterClaimStream() const { return afterClaim_.AsObservable(); }
    platform::reactive::Observable<Unit> RunMainEventStream() const { return runMainEvent_.AsObservable(); }
    // The event id, when the player enters an event for the first time.
    platform::reactive::Observable<std::string> StartStream() const { return start_.AsObservable(); }

    // The calendar entry of the available event; none (with the calendar's error line) when it has none.
    std::optional<EventInfo> AvailableEventInfo() const;
    common::EventType AvailableEventType() const { return availableEventType_; }

    // The record of the running or last live event ("event.json"). This service owns the one object.
    userdata::EventData& EventData() { return *eventData_; }
    const userdata::EventData& EventData() const { return *eventData_; }
    // The running event's difficulty variant; none until a variant is chosen.
    const std::optional<config::EventVariantConfig>& Variant() const { return eventData_->Variant; }
    std::int32_t Visits() const { return eventData_->Visits; }
    std::int32_t MaxWorkerLevel() const { return eventData_->MaxWorkerLevel; }
    std::int32_t PlayerLevelWhenEventStarted() const { return eventData_->PlayerLevelInMain; }
    const userdata::HistoryData<common::RarityType>& RandomCardsDropHistory() const {
        return eventData_->RandomCardsDropHistory;
    }
    // The player has entered the available event.
    bool IsPlayerPlayedEvent() const;
    bool WasMagicLevelLocked() const { return eventData_->WasMagicLevelLocked; }
    // Setting it requests no save.
    bool SwapCompassRewards() const { return eventData_->SwapCompassRewards; }
    void SetSwapCompassRewards(bool value) { eventData_->SwapCompassRewards = value; }

    // The level saved in the persistent record of the available event; 0 when that record cannot be
    // read (none yet, an id that names no valid directory, a broken file).
    std::int32_t EventLevel() const;

    // True from construction until the notification opener starts an event once in the run.
    bool IsOpenLoading() const { return isOpenLoading_; }
    void SetIsOpenLoading(bool value) { isOpenLoading_ = value; }

    // The first event of the calendar that has not ended at `time` (0: now) and its state for this
    // player; false with "Main" and NoAvailableEvents when there is none.
    bool HasAvailableEvent(std::string& eventId, EventState& eventState, std::int64_t time = 0) const;
    // The state of the event the player entered: ReadyToPlay while it runs, ClaimRewards once it
    // ended, NoAvailableEvents when the calendar does not know it.
    EventState GetAvailableEventState() const;
    // False with 0 when the calendar does not know the id or its end is 0.
    bool TryGetEventEndTimeUtc(const std::string& eventId, std::int64_t& endTimeUtc) const;
    // The player's level reaches the event's availability level (level + 1 >= availability level).
    bool IsEventUnlocked(const std::string& eventId) const;
    // The next start or ends-soon notification to plan, when there is one.
    bool TryGetNextEventNotificationData(EventNotificationData& data) const;

    platform::task::Task<> LoadEventConfigs(common::EventType eventType);
    // The first evaluation, awaited as the last step of the initialisation.
    platform::task::Task<> InitializeActiveEvent();
    // Re-evaluation of the calendar for a player who has not entered the available event.
    platform::task::Task<> UpdateAvailableEvent();
    // What the schedule starts at an event's start, at its end, or when the player's level reaches it.
    platform::task::Task<> UpdateActiveEvent();

    // --- Session time in the event ---

    EventDurationTimer& SessionTimer() { return *eventDuration_; }
    std::int64_t SessionTimeInEvent_Seconds() const { return eventDuration_->PassedSeconds(); }
    // The saved total, the unsaved seconds of this run included.
    std::int64_t TotalTimeInCurrentEvent_Seconds() const;
    // Rounded up.
    std::int64_t TotalTimeInCurrentEvent_Minutes() const;

    // --- Record lifecycle and mode switch ---

    // Loads and repairs the record, then evaluates the calendar.
    platform::task::Task<> Initialize(std::shared_ptr<const EventsServiceInitialArguments> arguments);
    // Whole-game reload: a new session timer and schedules, then Initialize again with the same
    // reload service.
    platform::task::Task<> Reload() override;
    // Enters the event, or returns to the main game for "Main"; started, not awaited.
    // adventureMechanicsUnlocked: the adventure unlock's answer, when the caller has one.
    void RunEvent(std::string eventId, common::EventType eventType,
                  std::optional<bool> adventureMechanicsUnlocked = std::nullopt);
    void RunMainEvent();
    // Resets the record to the no-event form, deleting the event's directory.
    platform::task::Task<> ClearEventData();
    // Closes an ended event after its rewards were given.
    platform::task::Task<> OnRewardsClaimed();
    // Store-review mode: puts the player into an event without a reload.
    platform::task::Task<> SetFakeEvent(std::string eventId, common::EventType eventType);
    void RequestSaveEventData();
    void AddPlayerRatingToHistory(const std::string& eventId, std::int64_t rating);
    void SetMaxWorkerLevel(std::int32_t level);

    // --- Rotation and complexity ---

    platform::numeric::BigInteger GetMagicPointsForEventCalculations() const override;
    // The number after "Event" in the available id; 0 when there is none.
    std::int32_t GetEventId() const;
    bool CanUseNewSegmentationLogic() const;
    void InitializeEventDataIfRequired(EventState state);
    void UpdateRotationAndComplexity();
    std::string CurrentRotationID() const;
    // The config names of the mode a reload is switching to.
    config::ComplexitySpecificConfig CheckUpdateComplexityVariant();
#if TOBRINS_DEV_BUILD
    // Development builds only: puts the player into the available event with the given rotation.
    platform::task::Task<> ChangeRotationFromCheat(std::string newRotation);
#endif

    void Dispose();

private:
    std::int32_t PlayerLevel() const;
    // The steps of entering an event once the switch is allowed.
    platform::task::Task<> EnterEvent(std::string eventId, common::EventType eventType,
                                      std::optional<bool> adventureMechanicsUnlocked);
    // Keeps fewer past ratings the longer the player was away.
    void DecayRatingHistory();
    // Fills the type of a record written before the type was kept; false when the record's event
    // cannot be played with this content.
    bool MigrateLoadedEventType();
    void RequestSaveGlobalRecords();
    // A record made while no game server is named cannot be told of its end: it keeps the local
    // rating instead.
    void KeepRatingWithoutServer();
    // Empties the keys and crowns, which belong to one event.
    void ResetEventResources();
    platform::task::Task<> ClearAndOfferNextEvent();
    platform::numeric::BigInteger CrownValue() const;
    void ScheduleActiveEventStateUpdate(const std::string& eventId, EventState state);
    void ScheduleAt(std::int64_t time);
    void ScheduleWhenPlayerReach(const EventInfo& eventInfo);
    void StartUpdateActiveEvent();
    void LogUnexpectedEventChange(const std::string& previousEventId) const;
    // The content has the event's resources in the event balance version; false, logged once per
    // event, when it has not: such an event could not even be shown.
    bool HasContentFor(const EventInfo& info) const;
    std::optional<EventNotificationData> GetNextEventNotificationData() const;

    EventsServiceDependencies dependencies_;
    platform::reactive::ReactiveProperty<std::string> availableEventId_{std::string(MainEventId)};
    platform::reactive::ReactiveProperty<EventState> eventState_{EventState::NoAvailableEvents};
    platform::reactive::ReactiveProperty<bool> hasRewardsToClaimAfterReload_{false};
    platform::reactive::Subject<Unit> afterClaim_;
    platform::reactive::Subject<Unit> runMainEvent_;
    platform::reactive::Subject<std::string> start_;
    common::EventType availableEventType_ = common::EventType::Main;
    bool isOpenLoading_ = true;
    std::unique_ptr<platform::reactive::SerialDisposable> timerDisposable_;
    std::unique_ptr<platform::reactive::CompositeDisposable> disposable_;
    std::unique_ptr<EventDurationTimer> eventDuration_;
    // Shared with the saver's buffer while a write of it is pending.
    std::shared_ptr<userdata::EventData> eventData_;
    // The saved record has replaced the blank one the service starts with.
    bool recordLoaded_ = false;
    mutable std::set<std::string> refusedForContent_;
    // An event ended in its own scene without crowns: cleared once the switch back is done.
    bool clearAfterSwitchBack_ = false;
    IEventReloadService* reloadService_ = nullptr;
    // Alive while the service is; a schedule callback that outlives it finds it expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tobrins::events
