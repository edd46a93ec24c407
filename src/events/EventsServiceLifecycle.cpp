// The life of the player's event record: loading and repairing it, entering an event and going
// back to the main game, clearing it once the event is over, and what the record keeps meanwhile.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "common/SaveDirectoryName.h"
#include "common/ServerTime.h"
#include "config/EnumName.h"
#include "config/EventConfig.h"
#include "config/EventsConfig.h"
#include "events/EventIdCheck.h"
#include "events/EventsService.h"
#include "events/EventsServiceInitialArguments.h"
#include "events/IEventCalendar.h"
#include "events/IEventContent.h"
#include "events/IEventReloadService.h"
#include "platform/log/Logger.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/CrownResource.h"
#include "userdata/DataDirectoryNames.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/IMechanicsDataProvider.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/IUserDataSaving.h"
#include "userdata/KeyResource.h"
#include "userdata/MechanicsData.h"
#include "userdata/PersistentData.h"
#include "userdata/StatisticsData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::events {

namespace {

// An event whose records an old build damaged: whoever still has it starts afresh.
constexpr std::string_view EventsLifecycleRetiredEventId = "Event120";
constexpr std::size_t EventsLifecycleMaxRatings = 10;
constexpr std::int64_t EventsLifecycleSecondsPerDay = 24 * 60 * 60;

// How many of the newest ratings stay after `days` away: ratings fade for a player who left.
std::size_t EventsLifecycleKeptRatings(std::int64_t days) {
    if (days < 10) {
        return std::numeric_limits<std::size_t>::max();
    }
    if (days < 20) {
        return 2;
    }
    return days < 30 ? 1 : 0;
}

}  // namespace

platform::task::Task<> EventsService::Initialize(
    std::shared_ptr<const EventsServiceInitialArguments> arguments) {
    if (arguments != nullptr) {
        reloadService_ = arguments->ReloadService;
    }
    if (dependencies_.Saver != nullptr) {
        std::unique_ptr<userdata::EventData> loaded =
            co_await dependencies_.Saver->Load(userdata::EventData{});
        eventData_ = std::shared_ptr<userdata::EventData>(std::move(loaded));
    }
    // From here on the record is the saved one: what the repairs below change is written.
    recordLoaded_ = true;

    // The id names the event's directory: one that could lead outside the save directory is never
    // used, and the record starts afresh.
    if (eventData_->EventId == EventsLifecycleRetiredEventId ||
        (eventData_->EventId.has_value() &&
         !EventIdCheck::IsValidDirectoryName(*eventData_->EventId, "loading the saved event"))) {
        co_await ClearEventData();
    }
    DecayRatingHistory();

    if (!eventData_->EventId.has_value()) {
        // A record never written.
        eventData_->EventId = std::string(MainEventId);
        eventData_->LoadedEventType = common::EventType::None;
        eventData_->UseRealRating = dependencies_.HasRatingServer;
    } else {
        KeepRatingWithoutServer();
        const bool typeKnown = MigrateLoadedEventType();
        EventInfo info;
        const std::string& eventId = *eventData_->EventId;
        const bool inCalendar =
            dependencies_.Calendar != nullptr && dependencies_.Calendar->TryGetEventInfo(eventId, info);
        if (!inCalendar || !typeKnown) {
            // "Main" is never in the calendar, so a player in no event is cleared here at every
            // start, and the variant is chosen anew until they enter the event.
            co_await ClearEventData();
        }
    }

    co_await InitializeActiveEvent();
}

void EventsService::KeepRatingWithoutServer() {
    // Nobody could be told of the event's end: its claim would wait for ever.
    if (dependencies_.HasRatingServer || !eventData_->UseRealRating || !IsPlayerPlayedEvent()) {
        return;
    }
    platform::log::Logger::Warning(
        "EventsService> No game server is named: the event {} keeps its rating on this device",
        *eventData_->EventId);
    eventData_->UseRealRating = false;
    RequestSaveEventData();
}

void EventsService::DecayRatingHistory() {
    if (dependencies_.Persistent == nullptr || eventData_->RatingHistory.empty()) {
        return;
    }
    const std::int64_t away =
        common::ServerTime::CurrentUtc() - dependencies_.Persistent->ReadOnly().LastVisitTimeUtc();
    const std::size_t kept = EventsLifecycleKeptRatings(away / EventsLifecycleSecondsPerDay);
    auto& history = eventData_->RatingHistory;
    if (history.size() > kept) {
        history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(kept));
        RequestSaveEventData();
    }
}

bool EventsService::MigrateLoadedEventType() {
    auto& data = *eventData_;
    const std::string& eventId = *data.EventId;
    if (eventId == MainEventId || dependencies_.Content == nullptr) {
        return true;
    }
    const config::EventsConfig* events = dependencies_.Content->EventsConfig();
    const std::string version =
        dependencies_.BalanceVersion != nullptr
            ? dependencies_.BalanceVersion->ReadOnly().CurrentEventBalanceVersion.CurrentVersion
            : std::string();

    if (data.LoadedEventType == common::EventType::None) {
        // Records written before the type was stored.
        const auto configured =
            events != nullptr ? events->find(eventId) : config::EventsConfig::const_iterator{};
        const bool isConfigured = events != nullptr && configured != events->end();
        const common::EventType type = isConfigured ? configured->second.ResourceId : common::EventType::None;
        const auto backup = data.CurrentEventConfigBackup.find(eventId);
        if (isConfigured && dependencies_.Content->IsEventGlobalConfigInVersion(version, type)) {
            data.LoadedEventType = type;
        } else if (backup != data.CurrentEventConfigBackup.end()) {
            data.LoadedEventType = backup->second.ResourceId;
            RequestSaveEventData();
        } else {
            platform::log::Logger::Error(
                "Cannot load event with type {} and id {}, event balance version {} ",
                config::EnumName::Of(type), eventId, version);
            return false;
        }
    }
    if (!dependencies_.Content->IsEventGlobalConfigInVersion(version, data.LoadedEventType)) {
        // Nothing could be loaded for it: the event closes as an ended one does.
        platform::log::Logger::Error(
            "EventsService> The saved event {} is of type {}, which the content of event "
            "balance version {} no longer has; the event is closed",
            eventId, config::EnumName::Of(data.LoadedEventType), version);
        return false;
    }
    return true;
}

platform::task::Task<> EventsService::Reload() {
    Dispose();
    eventDuration_->Dispose();
    disposable_ = std::make_unique<platform::reactive::CompositeDisposable>();
    timerDisposable_ = std::make_unique<platform::reactive::SerialDisposable>();
    eventDuration_ = std::make_unique<EventDurationTimer>(dependencies_.RealSecondStream);
    co_await Initialize(std::make_shared<const EventsServiceInitialArguments>(reloadService_));
}

void EventsService::RunEvent(std::string eventId, common::EventType eventType,
                             std::optional<bool> adventureMechanicsUnlocked) {
    if (reloadService_ == nullptr) {
        platform::log::Logger::Error("EventsService> No reload service to switch to {}", eventId);
        return;
    }
    if (reloadService_->IsReloading()) {
        return;
    }
    if (eventId == MainEventId) {
        RequestSaveGlobalRecords();
        eventDuration_->Dispose();
        IEventReloadService::ReloadEnded afterSwitch;
        if (clearAfterSwitchBack_) {
            // The event's scene has saved its records for the last time: only now may its directory go.
            const std::weak_ptr<bool> alive = alive_;
            afterSwitch = [this, alive]() -> platform::task::Task<> {
                if (alive.expired() || !clearAfterSwitchBack_) {
                    return platform::task::Task<>::FromResult();
                }
                clearAfterSwitchBack_ = false;
                return ClearAndOfferNextEvent();
            };
        }
        reloadService_->ReloadWithEventId(std::move(eventId), eventType, std::move(afterSwitch)).Forget();
        return;
    }
    if (!EventIdCheck::IsValidDirectoryName(eventId, "entering the event")) {
        return;
    }
    EnterEvent(std::move(eventId), eventType, adventureMechanicsUnlocked).Forget();
}

platform::task::Task<> EventsService::EnterEvent(std::string eventId, common::EventType eventType,
                                                 std::optional<bool> adventureMechanicsUnlocked) {
    auto& data = *eventData_;
    if (data.Visits == 0 || !data.Variant.has_value()) {
        if (dependencies_.Statistics != nullptr) {
            auto& statistics = dependencies_.Statistics->Statistics().ReadWrite();
            if (std::find(statistics.StartedEventIDs.begin(), statistics.StartedEventIDs.end(), eventId) ==
                statistics.StartedEventIDs.end()) {
                statistics.StartedEventIDs.push_back(eventId);
            }
            statistics.TotalTimeInCurrentEvent = 0;
        }
        if (dependencies_.Content != nullptr && dependencies_.Content->EventsConfig() != nullptr) {
            data.CurrentEventConfigBackup = *dependencies_.Content->EventsConfig();
        }
        data.LoadedEventType = eventType;
        // Keys and crowns never carry over from one event to the next.
        ResetEventResources();
        eventDuration_->CleanTime();
        if (dependencies_.Mechanics != nullptr) {
            data.WasMagicLevelLocked =
                dependencies_.Mechanics->MechanicsData().ReadOnly().IsMagicLevelLocked().Value();
        }
        start_.OnNext(eventId);
    }

    data.EventId = eventId;
    if (adventureMechanicsUnlocked.has_value() && !*adventureMechanicsUnlocked) {
        data.SwapCompassRewards = true;
    }
    data.Visits += 1;
    data.PlayerLevelInMain = PlayerLevel();
    RequestSaveEventData();

    if (dependencies_.BalanceVersion != nullptr) {
        // Only recorded here; a new version is picked up by the switch's reload of the configs.
        dependencies_.BalanceVersion->ReadWrite()
            .CurrentEventBalanceVersion.SetNewTriggerAndCheckIsReloadNeeded(*data.EventId);
    }
    co_await LoadEventConfigs(data.LoadedEventType);
    RequestSaveGlobalRecords();
    eventDuration_->Start();
    // A re-entry passes the type stored at the first one.
    reloadService_->ReloadWithEventId(std::move(eventId), data.LoadedEventType, {}).Forget();
}

void EventsService::ResetEventResources() {
    if (dependencies_.Keys != nullptr) {
        const auto& keys = dependencies_.Keys->KeyResource().ReadOnly();
        if (keys.Value() > 0 || !keys.Data().KeysByLevel.empty()) {
            auto& writable = dependencies_.Keys->KeyResource().ReadWrite();
            writable.ResetWithRedraw(platform::numeric::BigInteger(0));
            writable.KeysByLevel.clear();
            dependencies_.Keys->KeyResource().RequestSave();
        }
    }
    if (dependencies_.Crowns != nullptr && CrownValue() != 0) {
        dependencies_.Crowns->CrownResource().ReadWrite().ResetWithRedraw(platform::numeric::BigInteger(0));
        dependencies_.Crowns->CrownResource().RequestSave();
    }
}

void EventsService::RunMainEvent() {
    RunEvent(std::string(MainEventId), common::EventType::Main);
}

platform::task::Task<> EventsService::ClearEventData() {
    auto& data = *eventData_;
    const std::string eventId = data.EventId.value_or(std::string(MainEventId));
    // Ids are checked, with their log line, where they reach the record; one that got past never
    // names a directory to delete.
    if (eventId != MainEventId && dependencies_.Saver != nullptr &&
        common::SaveDirectoryName::IsValid(eventId) && !userdata::DataDirectoryNames::IsReserved(eventId)) {
        dependencies_.Saver->DeleteDirectory(eventId);
    }

    data.EventId = std::string(MainEventId);
    data.LoadedEventType = common::EventType::None;
    data.CurrentEventConfigBackup = config::EventsConfig{};
    data.Visits = 0;
    data.MaxWorkerLevel = 0;
    data.PlayerLevelInMain = PlayerLevel();
    data.Variant.reset();
    data.StartCoolness = 0;
    data.KeysCollected = false;
    data.CrownRewardsClaimed = false;
    data.IsInitialized = false;
    data.UseRealRating = dependencies_.HasRatingServer;
    data.SwapCompassRewards = false;
    RequestSaveEventData();
    // The crowns and keys were the ended event's: none of them may count in the next one.
    ResetEventResources();

    bool reloadNeeded = false;
    if (dependencies_.BalanceVersion != nullptr) {
        reloadNeeded =
            dependencies_.BalanceVersion->ReadWrite()
                .CurrentEventBalanceVersion.SetNewTriggerAndCheckIsReloadNeeded(std::string(MainEventId));
    }
    RequestSaveGlobalRecords();
    if (reloadNeeded && reloadService_ != nullptr) {
        co_await reloadService_->VersionUpgradeReload();
    }
}

platform::task::Task<> EventsService::OnRewardsClaimed() {
    hasRewardsToClaimAfterReload_.SetValue(false);
    co_await ClearEventData();
    co_await UpdateAvailableEvent();
    afterClaim_.OnNext(Unit{});
}

platform::task::Task<> EventsService::SetFakeEvent(std::string eventId, common::EventType eventType) {
    if (!EventIdCheck::IsValidDirectoryName(eventId, "setting the review event")) {
        co_return;
    }
    eventData_->EventId = eventId;
    availableEventId_.SetValue(eventId);
    availableEventType_ = eventType;
    SetEventId(eventId, eventType);
    eventState_.SetValue(EventState::ReadyToPlay);
    if (dependencies_.Crowns != nullptr) {
        dependencies_.Crowns->CrownResource().ReadWrite().ResetWithRedraw(platform::numeric::BigInteger(0));
    }
    co_await LoadEventConfigs(availableEventType_);
    InitializeEventDataIfRequired(eventState_.Value());
    RequestSaveEventData();
    if (dependencies_.Crowns != nullptr) {
        dependencies_.Crowns->CrownResource().RequestSave();
    }
}

void EventsService::RequestSaveEventData() {
    // Until the saved record is loaded the object is a blank one, which must never replace it.
    if (!recordLoaded_ || dependencies_.Saver == nullptr) {
        return;
    }
    eventData_->SetIsDirty(true);
    dependencies_.Saver->RequestSave(eventData_);
}

void EventsService::RequestSaveGlobalRecords() {
    if (dependencies_.GlobalRecords != nullptr) {
        dependencies_.GlobalRecords->RequestSave();
    }
}

void EventsService::AddPlayerRatingToHistory(const std::string& eventId, std::int64_t rating) {
    if (!eventData_->UseRealRating) {
        return;
    }
    auto& history = eventData_->RatingHistory;
    if (history.size() >= EventsLifecycleMaxRatings) {
        history.erase(history.begin(),
                      history.end() - static_cast<std::ptrdiff_t>(EventsLifecycleMaxRatings - 1));
    }
    history.push_back(userdata::EventRatingHistoryEntry{eventId, rating});
    RequestSaveEventData();
}

void EventsService::SetMaxWorkerLevel(std::int32_t level) {
    if (level != eventData_->MaxWorkerLevel) {
        eventData_->MaxWorkerLevel = level;
        RequestSaveEventData();
    }
}

}  // namespace tobrins::events
