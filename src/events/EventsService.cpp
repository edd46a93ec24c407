/*
 * Picks the calendar event to offer, derives its state for this player and moves that state on as
 * time passes or the player's level rises. InitializeActiveEvent makes the first evaluation;
 * ScheduleActiveEventStateUpdate then arms a timer or a level watch that starts UpdateActiveEvent,
 * which evaluates again and may arm the next. An entered event keeps its place until it has ended,
 * while one merely offered gives way when a new search finds another. Both evaluations publish the
 * event id before the state. Times are UTC seconds compared with the server clock.
 */
#include "events/EventsService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "common/LongExtensions.h"
#include "common/ServerTime.h"
#include "config/EnumName.h"
#include "events/EventIdCheck.h"
#include "events/IEventCalendar.h"
#include "events/IEventConfigsLoader.h"
#include "events/IEventContent.h"
#include "events/IEventReloadService.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Waits.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/PersistentData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::events {
namespace {

// One value for the whole process, created as Main on first use. It is kept apart from the current
// event id, so SetEventId has to write both.
common::EventType& EventsServiceCurrentTypeStorage() {
    static common::EventType eventType = common::EventType::Main;
    return eventType;
}

// For the times put into notifications only: comparisons with the server clock are made on the UTC
// values before this conversion.
std::int64_t EventsServiceToLocal(std::int64_t utcSeconds) {
    return common::LongExtensions::ToLocalDateTime(utcSeconds).time_since_epoch().count();
}

constexpr std::int64_t EventsServiceEndsSoonSeconds = 12 * 60 * 60;

}  // namespace

common::EventType EventsService::CurrentEventType() {
    return EventsServiceCurrentTypeStorage();
}

void EventsService::SetEventId(std::string eventId, common::EventType eventType) {
    common::CurrentEvent::SetId(std::move(eventId));
    EventsServiceCurrentTypeStorage() = eventType;
}

EventsService::EventsService() : EventsService(EventsServiceDependencies{}) {}

// The session timer reads dependencies_, the member, because the parameter has already been moved
// from. This relies on dependencies_ being declared before eventDuration_, as members are
// initialised in the order of declaration.
EventsService::EventsService(EventsServiceDependencies dependencies)
    : dependencies_(std::move(dependencies)),
      timerDisposable_(std::make_unique<platform::reactive::SerialDisposable>()),
      disposable_(std::make_unique<platform::reactive::CompositeDisposable>()),
      eventDuration_(std::make_unique<EventDurationTimer>(dependencies_.RealSecondStream)),
      eventData_(std::make_unique<userdata::EventData>()) {}

EventsService::~EventsService() {
    *alive_ = false;
    Dispose();
    // Dispose leaves the session timer alone, so it is ended here.
    eventDuration_->Dispose();
}

void EventsService::Dispose() {
    disposable_->Dispose();
    timerDisposable_->Dispose();
}

std::int32_t EventsService::PlayerLevel() const {
    return dependencies_.Persistent != nullptr ? dependencies_.Persistent->ReadOnly().Level() : 0;
}

// Without a crown provider the value is 0, which the callers treat as an ended event with nothing
// to claim.
platform::numeric::BigInteger EventsService::CrownValue() const {
    if (dependencies_.Crowns == nullptr) {
        return platform::numeric::BigInteger(0);
    }
    return dependencies_.Crowns->CrownResource().ReadOnly().Value();
}

std::optional<EventInfo> EventsService::AvailableEventInfo() const {
    // "Main" is the no-event value, which no calendar holds: asking for it is no error.
    if (dependencies_.Calendar == nullptr || AvailableEventId() == MainEventId) {
        return std::nullopt;
    }
    return (*dependencies_.Calendar)[AvailableEventId()];
}

// A missing id and "Main" both mean that no event has been entered.
bool EventsService::IsPlayerPlayedEvent() const {
    return eventData_->EventId.has_value() && *eventData_->EventId != MainEventId;
}

std::int32_t EventsService::EventLevel() const {
    const std::string& eventId = AvailableEventId();
    if (dependencies_.Saver == nullptr || eventId == MainEventId) {
        return 0;
    }
    // The id names the directory the record is loaded from, so it is checked before the load.
    if (!EventIdCheck::IsValidDirectoryName(eventId, "reading the event's level")) {
        return 0;
    }
    try {
        return dependencies_.Saver->Load<userdata::PersistentData>(eventId)->Level;
    } catch (const std::exception&) {
        // No record yet, or one that cannot be read: the event counts from its first level.
        return 0;
    }
}

bool EventsService::HasAvailableEvent(std::string& eventId, EventState& eventState, std::int64_t time) const {
    if (time == 0) {
        time = common::ServerTime::CurrentUtc();
    }
    if (dependencies_.Calendar != nullptr) {
        std::vector<EventInfo> events = dependencies_.Calendar->Events();
        std::stable_sort(events.begin(), events.end(), [](const EventInfo& left, const EventInfo& right) {
            return left.StartDate < right.StartDate;
        });
        for (const EventInfo& info : events) {
            // The end is exclusive: an event ending at 100 is already passed over at time 100.
            // GetAvailableEventState uses the same limit for an entered event.
            if (info.EndDate <= time) {
                continue;
            }
            // Its records would live in a directory named after it.
            if (!EventIdCheck::IsValidDirectoryName(info.Id, "the events config's entry is skipped")) {
                continue;
            }
            if (!HasContentFor(info)) {
                continue;
            }
            eventId = info.Id;
            // The stored level counts one below the level that events ask for: with an
            // availability level of 5, a player at 3 is too low (4 < 5) and one at 4 may enter. In
            // the main game this test comes before the start date, so a low level hides
            // ComingSoon. The search also stops at this event instead of trying a later one.
            if (IsMainMode() && PlayerLevel() + 1 < info.AvailabilityLevel) {
                eventState = EventState::EventActiveButPlayerLevelIsLow;
            } else {
                eventState = time < info.StartDate ? EventState::ComingSoon : EventState::ReadyToPlay;
            }
            return true;
        }
    }
    // Both outputs are written even when nothing is found, so callers may use them without looking
    // at the result.
    eventId = std::string(MainEventId);
    eventState = EventState::NoAvailableEvents;
    return false;
}

bool EventsService::HasContentFor(const EventInfo& info) const {
    if (dependencies_.Content == nullptr) {
        return true;
    }
    const std::string version =
        dependencies_.BalanceVersion != nullptr
            ? dependencies_.BalanceVersion->ReadOnly().CurrentEventBalanceVersion.CurrentVersion
            : std::string();
    if (dependencies_.Content->IsEventGlobalConfigInVersion(version, info.ResourceId)) {
        return true;
    }
    // Asked at every look at the calendar: one line per event is enough.
    if (refusedForContent_.insert(info.Id).second) {
        platform::log::Logger::Error(
            "EventsService> The events config's entry {} names the resource {}, which the content of "
            "event balance version {} does not have; the event is not offered",
            info.Id, config::EnumName::Of(info.ResourceId), version);
    }
    return false;
}

// Looks at the end only, not at the start, so it suits an event already entered. An id the
// calendar does not know, or one whose end is 0, gives NoAvailableEvents.
EventState EventsService::GetAvailableEventState() const {
    std::int64_t endTime = 0;
    if (!TryGetEventEndTimeUtc(AvailableEventId(), endTime)) {
        return EventState::NoAvailableEvents;
    }
    return endTime <= common::ServerTime::CurrentUtc() ? EventState::ClaimRewards : EventState::ReadyToPlay;
}

bool EventsService::TryGetEventEndTimeUtc(const std::string& eventId, std::int64_t& endTimeUtc) const {
    endTimeUtc = 0;
    EventInfo info;
    if (dependencies_.Calendar == nullptr || !dependencies_.Calendar->TryGetEventInfo(eventId, info) ||
        info.EndDate == 0) {
        return false;
    }
    endTimeUtc = info.EndDate;
    return true;
}

bool EventsService::IsEventUnlocked(const std::string& eventId) const {
    EventInfo info;
    if (dependencies_.Calendar == nullptr || !dependencies_.Calendar->TryGetEventInfo(eventId, info)) {
        platform::log::Logger::Error("Event not found in configs {}", eventId);
        return false;
    }
    return PlayerLevel() + 1 >= info.AvailabilityLevel;
}

bool EventsService::TryGetNextEventNotificationData(EventNotificationData& data) const {
    // The output is written only on success; otherwise the caller's value stays as it was.
    std::optional<EventNotificationData> next = GetNextEventNotificationData();
    if (!next.has_value()) {
        return false;
    }
    data = std::move(*next);
    return true;
}

// Plans one notification at most. A coming event announces its start; a running one first tries
// the reminder before its end, then the start of the event that follows.
std::optional<EventNotificationData> EventsService::GetNextEventNotificationData() const {
    const EventState state = eventState_.Value();
    if (state != EventState::ComingSoon && state != EventState::ReadyToPlay) {
        return std::nullopt;
    }
    EventInfo info;
    if (dependencies_.Calendar == nullptr ||
        !dependencies_.Calendar->TryGetEventInfo(AvailableEventId(), info)) {
        return std::nullopt;
    }
    if (state == EventState::ComingSoon) {
        // The same test as the unlock, so the start is announced exactly to players who may enter.
        if (IsMainMode() && PlayerLevel() + 1 < info.AvailabilityLevel) {
            return std::nullopt;
        }
        return EventNotificationData{EventsServiceToLocal(info.StartDate), true, availableEventType_,
                                     AvailableEventId()};
    }
    // An end at 100000 puts the reminder at 56800. It is used only while that moment is still
    // ahead and the player has visited the event; otherwise the search below looks for the next
    // start.
    const std::int64_t reminder = info.EndDate - EventsServiceEndsSoonSeconds;
    if (reminder > common::ServerTime::CurrentUtc() && eventData_->Visits > 0) {
        return EventNotificationData{EventsServiceToLocal(reminder), false, availableEventType_,
                                     AvailableEventId()};
    }
    std::string nextId;
    EventState nextState = EventState::NoAvailableEvents;
    EventInfo next;
    // Searching from this event's end passes over the event itself, because ends at or before the
    // given time are skipped. In the main game a following event above the player's level does not
    // come back as ComingSoon, so it is not announced.
    if (HasAvailableEvent(nextId, nextState, info.EndDate) && nextState == EventState::ComingSoon &&
        dependencies_.Calendar->TryGetEventInfo(nextId, next)) {
        return EventNotificationData{EventsServiceToLocal(next.StartDate), true, next.ResourceId, nextId};
    }
    return std::nullopt;
}

platform::task::Task<> EventsService::LoadEventConfigs(common::EventType eventType) {
    if (dependencies_.ConfigsLoader != nullptr) {
        co_await dependencies_.ConfigsLoader->LoadConfigsForEvent(eventType);
    }
}

namespace {

// The type of a calendar entry; None when the calendar has no such entry (the no-event id "Main").
common::EventType EventsServiceTypeOf(const IEventCalendar* calendar, const std::string& eventId) {
    EventInfo info;
    if (calendar != nullptr && calendar->TryGetEventInfo(eventId, info)) {
        return info.ResourceId;
    }
    return common::EventType::None;
}

// None and Main stand for no event, so there are no event configs to load for them.
bool EventsServiceHasConfigs(common::EventType eventType) {
    return eventType != common::EventType::None && eventType != common::EventType::Main;
}

}  // namespace

platform::task::Task<> EventsService::InitializeActiveEvent() {
    const std::string previousEventId = AvailableEventId();
    std::string eventId;
    EventState state = EventState::NoAvailableEvents;
    common::EventType eventType = common::EventType::None;
    if (IsPlayerPlayedEvent()) {
        eventId = *eventData_->EventId;
        // Must come before the next line, since GetAvailableEventState looks up the id published
        // here.
        availableEventId_.SetValue(eventId);
        state = GetAvailableEventState();
        // Taken from the record, not the calendar, so the type of an entered event is known even
        // when the calendar has lost its entry.
        eventType = eventData_->LoadedEventType;
    } else {
        HasAvailableEvent(eventId, state);
        availableEventId_.SetValue(eventId);
        eventType = EventsServiceTypeOf(dependencies_.Calendar, eventId);
    }
    eventState_.SetValue(state);
    availableEventType_ = eventType;
    if (EventsServiceHasConfigs(eventType)) {
        co_await LoadEventConfigs(eventType);
    }
    InitializeEventDataIfRequired(state);
    ScheduleActiveEventStateUpdate(AvailableEventId(), state);
    // An ended event without crowns has nothing to claim: it closes without asking the player.
    if (state == EventState::ClaimRewards && CrownValue() == 0) {
        // Reached only after the configs are loaded and the event data is initialised.
        co_await OnRewardsClaimed();
    }
    LogUnexpectedEventChange(previousEventId);
}

platform::task::Task<> EventsService::UpdateAvailableEvent() {
    const std::string previousEventId = AvailableEventId();
    std::string eventId;
    EventState state = EventState::NoAvailableEvents;
    HasAvailableEvent(eventId, state);
    // The record is cleared and configs are loaded only when the offered event changes. For the
    // same event only its state and schedule are refreshed, for example from ComingSoon to
    // ReadyToPlay.
    if (eventId != AvailableEventId()) {
        availableEventId_.SetValue(eventId);
        availableEventType_ = EventsServiceTypeOf(dependencies_.Calendar, eventId);
        co_await ClearEventData();
        if (EventsServiceHasConfigs(availableEventType_)) {
            co_await LoadEventConfigs(availableEventType_);
        }
        LogUnexpectedEventChange(previousEventId);
    }
    InitializeEventDataIfRequired(state);
    eventState_.SetValue(state);
    ScheduleActiveEventStateUpdate(AvailableEventId(), state);
}

platform::task::Task<> EventsService::UpdateActiveEvent() {
    // An event waiting for its claim is left alone; evaluating it again would raise the reward
    // flag and the switch signal a second time.
    if (eventState_.Value() == EventState::ClaimRewards) {
        co_return;
    }
    if (!IsPlayerPlayedEvent()) {
        co_await UpdateAvailableEvent();
        co_return;
    }
    // Covers an event that still runs and one the calendar no longer knows: neither is closed
    // here.
    if (GetAvailableEventState() != EventState::ClaimRewards) {
        co_return;
    }
    // With crowns left, the event stays and waits for the claim. Without them there is nothing to
    // give, and the mode decides whether the record can be cleared at once.
    if (CrownValue() != 0) {
        eventState_.SetValue(EventState::ClaimRewards);
        hasRewardsToClaimAfterReload_.SetValue(true);
    } else if (IsMainMode()) {
        co_await ClearAndOfferNextEvent();
    } else {
        // The event's scene still runs and saves into the event's directory on its way out: the
        // record is cleared once the switch back has left it. A game that stops before then finds
        // the ended event without crowns at its next start, which clears it the same way.
        eventState_.SetValue(EventState::ClaimRewards);
        clearAfterSwitchBack_ = true;
    }
    if (!IsMainMode()) {
        // Sent after the state is set, so a subscriber that reacts at once already sees
        // ClaimRewards.
        runMainEvent_.OnNext();
    }
}

platform::task::Task<> EventsService::ClearAndOfferNextEvent() {
    // UpdateAvailableEvent clears the record only when the offered id changes; clearing it here
    // does not depend on that.
    co_await ClearEventData();
    co_await UpdateAvailableEvent();
}

// Lets the plain timer callback and the level watch start the update without awaiting it, so it
// may still be running when this returns.
void EventsService::StartUpdateActiveEvent() {
    UpdateActiveEvent().Forget();
}

// Arms what can change the state next: the level for an event above the player, the start for a
// coming one, the end for a running one. Setting timerDisposable_ ends the schedule held before,
// so two never run side by side.
void EventsService::ScheduleActiveEventStateUpdate(const std::string& eventId, EventState state) {
    EventInfo info;
    if (eventId == MainEventId || dependencies_.Calendar == nullptr ||
        !dependencies_.Calendar->TryGetEventInfo(eventId, info)) {
        return;
    }
    switch (state) {
        case EventState::EventActiveButPlayerLevelIsLow:
            ScheduleWhenPlayerReach(info);
            break;
        case EventState::ComingSoon:
            ScheduleAt(info.StartDate);
            break;
        case EventState::ReadyToPlay:
            ScheduleAt(info.EndDate);
            break;
        case EventState::ClaimRewards:
        case EventState::NoAvailableEvents:
            break;
    }
}

void EventsService::ScheduleAt(std::int64_t time) {
    const std::weak_ptr<bool> alive = alive_;
    timerDisposable_->Set(dependencies_.SecondPassedStream.Subscribe([this, time, alive] {
        if (alive.expired()) {
            return;
        }
        // The clock is compared, not ticks counted, so a deadline passed during a reload or in the
        // background fires on the first tick after it.
        if (reloadService_ != nullptr && reloadService_->IsReloading()) {
            return;
        }
        // True from the deadline itself: for 100, the difference is 1 at 99 and 0 at 100.
        if (time - common::ServerTime::CurrentUtc() < 1) {
            // The subscription is dropped before the update starts, because the update may arm its
            // own schedule, which clearing afterwards would remove.
            timerDisposable_->Set(platform::reactive::Disposable{});
            StartUpdateActiveEvent();
        }
    }));
}

void EventsService::ScheduleWhenPlayerReach(const EventInfo& eventInfo) {
    auto stop = std::make_shared<platform::task::CancellationTokenSource>();
    const std::weak_ptr<bool> alive = alive_;
    const std::int32_t availabilityLevel = eventInfo.AvailabilityLevel;
    // The lambda captures nothing and gets everything as parameters, which the coroutine keeps in
    // its own frame. Captures would belong to the local lambda object, which is gone once this
    // method returns while the watch goes on.
    auto watch = [](EventsService* self, std::weak_ptr<bool> serviceAlive, std::int32_t level,
                    platform::task::CancellationToken token) -> platform::task::Task<> {
        std::optional<std::int32_t> lastLevel;
        while (!token.IsCancellationRequested()) {
            co_await platform::task::WaitForEndOfFrame(token);
            // Checked again after each wait, before self is touched: the service may have been
            // destroyed or the schedule replaced during the frame.
            if (token.IsCancellationRequested() || serviceAlive.expired()) {
                co_return;
            }
            const std::int32_t current = self->PlayerLevel();
            // The first pass has no last level and always goes on, so a level already high enough
            // is noticed after one frame. Later passes act only on a change of level.
            if (lastLevel == current) {
                continue;
            }
            lastLevel = current;
            if (current + 1 >= level) {
                self->StartUpdateActiveEvent();
            }
        }
    };
    watch(this, alive, availabilityLevel, stop->Token()).Forget();
    timerDisposable_->Set(platform::reactive::Disposable::Create([stop] { stop->Cancel(); }));
}

void EventsService::LogUnexpectedEventChange(const std::string& previousEventId) const {
    const std::string& eventId = AvailableEventId();
    // Both ids must start with "Event", so moving to or from "Main" is not reported.
    if (previousEventId != eventId && previousEventId.starts_with("Event") && eventId.starts_with("Event") &&
        eventData_->Visits > 1) {
        platform::log::Logger::Error(
            "PRUVO2-4284> Something unexpected: Changed already active event from {} to {}User Time: {}",
            previousEventId, eventId, common::ServerTime::CurrentUtc());
    }
}

std::int64_t EventsService::TotalTimeInCurrentEvent_Seconds() const {
    std::int64_t saved = 0;
    std::int64_t lastSaved = 0;
    if (dependencies_.Statistics != nullptr) {
        const auto& statistics = dependencies_.Statistics->Statistics().ReadOnly();
        saved = statistics.TotalTimeInCurrentEvent;
        lastSaved = statistics.LastSavedTimeInEventSession();
    }
    // The part of this session already in the saved total is taken off again: 500 saved, 70
    // seconds passed and 40 of them saved before give 530.
    return saved + eventDuration_->PassedSeconds() - lastSaved;
}

std::int64_t EventsService::TotalTimeInCurrentEvent_Minutes() const {
    // 60 seconds give 1 minute, and 61 give 2.
    return static_cast<std::int64_t>(
        std::ceil(static_cast<float>(TotalTimeInCurrentEvent_Seconds()) / 60.0F));
}

}  // namespace tobrins::events
