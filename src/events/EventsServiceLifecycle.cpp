#include "events/EventsService.h"

#include <utility>

#include "events/EventsServiceInitialArguments.h"
#include "events/IEventReloadService.h"

namespace tobrins::events {

// The record's lifecycle in its simplest safe form: the record stays in memory, entering an event
// hands the switch to the reload service, clearing resets the record.

platform::task::Task<> EventsService::Initialize(
    std::shared_ptr<const EventsServiceInitialArguments> arguments) {
    if (arguments != nullptr) {
        reloadService_ = arguments->ReloadService;
    }
    if (!eventData_->EventId.has_value()) {
        eventData_->EventId = std::string(MainEventId);
        eventData_->LoadedEventType = common::EventType::None;
        eventData_->UseRealRating = true;
    }
    co_await InitializeActiveEvent();
    isInitialized_ = true;
}

platform::task::Task<> EventsService::Reload() {
    co_await Initialize(std::make_shared<EventsServiceInitialArguments>(reloadService_));
}

void EventsService::RunEvent(std::string eventId, common::EventType eventType,
                             std::optional<bool> adventureMechanicsUnlocked) {
    static_cast<void>(adventureMechanicsUnlocked);
    if (reloadService_ == nullptr || reloadService_->IsReloading()) {
        return;
    }
    if (eventId != MainEventId) {
        if (eventData_->Visits == 0 || !eventData_->Variant.has_value()) {
            eventData_->LoadedEventType = eventType;
            eventDuration_->CleanTime();
            start_.OnNext(eventId);
        }
        eventData_->EventId = eventId;
        ++eventData_->Visits;
        eventDuration_->Start();
    } else {
        eventDuration_->Dispose();
    }
    const common::EventType type = eventId == MainEventId ? eventType : eventData_->LoadedEventType;
    reloadService_->ReloadWithEventId(std::move(eventId), type, {}).Forget();
}

void EventsService::RunMainEvent() {
    RunEvent(std::string(MainEventId), common::EventType::Main);
}

platform::task::Task<> EventsService::ClearEventData() {
    eventData_->EventId = std::string(MainEventId);
    eventData_->LoadedEventType = common::EventType::None;
    eventData_->Visits = 0;
    eventData_->MaxWorkerLevel = 0;
    eventData_->Variant.reset();
    eventData_->StartCoolness = 0;
    eventData_->KeysCollected = false;
    eventData_->IsInitialized = false;
    eventData_->UseRealRating = true;
    eventData_->SwapCompassRewards = false;
    co_return;
}

platform::task::Task<> EventsService::OnRewardsClaimed() {
    hasRewardsToClaimAfterReload_.SetValue(false);
    co_await ClearEventData();
    co_await UpdateAvailableEvent();
    afterClaim_.OnNext();
}

platform::task::Task<> EventsService::SetFakeEvent(std::string eventId, common::EventType eventType) {
    eventData_->EventId = eventId;
    availableEventId_.SetValue(eventId);
    availableEventType_ = eventType;
    SetEventId(std::move(eventId), eventType);
    eventState_.SetValue(EventState::ReadyToPlay);
    co_await LoadEventConfigs(availableEventType_);
    InitializeEventDataIfRequired(EventState::ReadyToPlay);
}

void EventsService::RequestSaveEventData() {}

void EventsService::AddPlayerRatingToHistory(const std::string& eventId, std::int64_t rating) {
    if (!eventData_->UseRealRating) {
        return;
    }
    if (eventData_->RatingHistory.size() > 9) {
        eventData_->RatingHistory.erase(eventData_->RatingHistory.begin());
    }
    eventData_->RatingHistory.push_back(userdata::EventRatingHistoryEntry{eventId, rating});
    RequestSaveEventData();
}

void EventsService::SetMaxWorkerLevel(std::int32_t level) {
    if (level != eventData_->MaxWorkerLevel) {
        eventData_->MaxWorkerLevel = level;
        RequestSaveEventData();
    }
}

}  // namespace tobrins::events
