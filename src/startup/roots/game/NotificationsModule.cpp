/*
 * Connects the scene's local notification services to the state they read and change. A single
 * Inputs object implements the source interfaces of the manager, the permission flow, the
 * scheduler, the opening service and the playable's reward giver, and its getters ask the game
 * context at call time instead of keeping copies. BindNotifications has to run first: it builds
 * Inputs, then the scheduler, the manager and the opening service, which take references to what
 * was built before them. The Initialize calls and the playable link follow. DisposeNotifications
 * only queues steps on the teardown sequence: the playable lets go, the two services are disposed,
 * and the shaft subscriptions end last.
 */
#include "startup/roots/game/NotificationsModule.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/INotificationManagerInputs.h"
#include "ads/INotificationPermissionInputs.h"
#include "ads/INotificationScheduleSources.h"
#include "ads/IOpenFromNotificationInputs.h"
#include "ads/IPlayableAdsInputs.h"
#include "ads/NotificationManager.h"
#include "ads/NotificationPermissionManager.h"
#include "ads/NotificationScheduler.h"
#include "ads/OpenFromNotificationService.h"
#include "ads/PlayableAdsService.h"
#include "balance/FreeChestInfo.h"
#include "common/Locale.h"
#include "config/NotificationsConfig.h"
#include "events/EventNotificationData.h"
#include "events/EventState.h"
#include "events/EventTypeExtension.h"
#include "events/EventsService.h"
#include "field/Field.h"
#include "field/FreeWorkerSpawner.h"
#include "field/IActivatedEntity.h"
#include "field/LevelManager.h"
#include "field/Shaft.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/sdk/NotificationSettings.h"
#include "platform/task/FirstValueAsync.h"
#include "platform/task/OperationCanceledException.h"
#include "startup/ApplicationEventsService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/TeardownSequence.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/AdsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/notifications/NotificationsInstructionsController.h"
#include "ui/popup/notifications/NotificationsPermissionController.h"
#include "ui/root/LoadingRoot.h"
#include "ui/root/UIProvider.h"
#include "ui/window/GameHudEvents.h"
#include "ui/window/loading/AbstractLoadingWindow.h"
#include "userdata/ConesUserData.h"
#include "userdata/FirstEnterData.h"
#include "userdata/PersistentData.h"

namespace tobrins::startup::game {

namespace {

// The popup's first answer; false when it could not open or went away unanswered.
platform::task::Task<bool> NotificationsModuleFirstAnswer(
    platform::task::Task<platform::reactive::Observable<bool>> show) {
    // Both awaits sit inside the try, so a cancellation while the popup opens and one while its
    // answer is awaited give the same false. Exceptions of another type pass through to the
    // awaiting caller.
    try {
        // The stream is kept as a local, so it stays in the coroutine frame while the next line
        // waits for its first value.
        const platform::reactive::Observable<bool> answers = co_await std::move(show);
        const bool answer = co_await platform::task::FirstValueAsync(answers);
        // Later values on the stream are ignored; if a popup sent true and then false, the result
        // would be true.
        co_return answer;
    } catch (const platform::task::OperationCanceledException&) {
        co_return false;
    }
}

}  // namespace

// What the notification services read of the scene and the run.
struct NotificationsModule::Inputs final : ads::INotificationManagerInputs,
                                           ads::INotificationPermissionInputs,
                                           ads::INotificationScheduleSources,
                                           ads::IOpenFromNotificationInputs,
                                           ads::IPlayableRewardGiver {
    // The context is held by reference and must outlive this object. Construction already reaches
    // the application events service through the parent, so the project's platform module has to
    // be up before BindNotifications runs.
    explicit Inputs(GameContext& context) : ctx(context) {
        platform::reactive::Event<bool>& focusEvent =
            ctx.Parent().Platform().ApplicationEventsService().ApplicationFocus();
        // The application's focus event is forwarded into a subject owned here. The handler
        // captures this, so its token has to be kept and removed before the object dies.
        focusToken = focusEvent.Add([this](bool focused) { focus.OnNext(focused); });
    }
    // Both handler groups capture this and would call into a destroyed object if left behind. The
    // shaft watch may already have been stopped by the teardown step; stopping it again then finds
    // nothing to remove. The events service is looked up with the Find form because it may be gone
    // by now, in which case there is nothing to unhook.
    ~Inputs() override {
        StopShaftWatch();
        if (auto* events = ctx.Parent().Platform().FindApplicationEventsService()) {
            events->ApplicationFocus().Remove(focusToken);
        }
    }
    // The registered handlers hold the address of this one object, so it must not be copied;
    // deleting the copies also leaves it without moves.
    Inputs(const Inputs&) = delete;
    Inputs& operator=(const Inputs&) = delete;

    events::EventsService& Events() const { return ctx.Parent().Events().EventsService(); }
    state::UserDataContainer& Mode() const { return ctx.Parent().Records().UserDataContainer(); }
    state::GlobalUserDataContainer& Global() const {
        return ctx.Parent().Records().GlobalUserDataContainer();
    }

    // --- the manager ---
    platform::reactive::Observable<bool> FocusChanged() override { return focus.AsObservable(); }
    platform::reactive::Observable<platform::reactive::Unit> BeforeEventReload() override {
        // The reload data is dropped on purpose of the interface: listeners learn that an event
        // reload is about to happen, not which one.
        return ctx.Parent().Reload().ReloadService().BeforeEventReloadStream().Select(
            [](const std::shared_ptr<const EventReloadData>&) { return platform::reactive::Unit{}; });
    }
    bool IsMainMode() const override { return events::EventsService::IsMainMode(); }
    std::string CurrentEventId() const override { return events::EventsService::CurrentEventId(); }
    bool IsConfiguredEvent(const std::string& eventId) const override {
        const auto& config = ctx.Parent().Content().GlobalAppConfigsContainer().Events();
        // Without an events config no id counts as configured, so the answer is false rather than
        // a failure.
        return config != nullptr && config->contains(eventId);
    }
    std::string Localize(const std::string& key, const std::optional<std::string>& argument) const override {
        const common::Locale* locale = common::Locale::Instance();
        if (locale == nullptr) {
            // With no locale instance the key itself becomes the text and the argument is ignored,
            // so the caller still gets a string.
            return key;
        }
        // Only an absent argument takes the plain lookup. An argument that is present but empty
        // still goes through the overload with arguments.
        if (!argument.has_value()) {
            return locale->GetLocale(key);
        }
        return locale->GetLocale(key, common::LocaleArguments{common::LocaleArgument(*argument)});
    }
    std::string EventName(common::EventType type) const override {
        // The type is first mapped to a locale key and then localized without an argument, so a
        // missing locale yields the key here too.
        return Localize(events::EventTypeExtension::GetEventNameKey(type), std::nullopt);
    }

    // --- the scheduler ---
    std::optional<std::int64_t> EventEndTimeUtc(const std::string& eventId) const override {
        std::int64_t end = 0;
        // The main event is turned away before the service is asked, since the short circuit skips
        // the lookup. The initial 0 never leaves the method: an end time is returned only after
        // the lookup succeeded.
        if (eventId == events::EventsService::MainEventId || !Events().TryGetEventEndTimeUtc(eventId, end)) {
            return std::nullopt;
        }
        return end;
    }
    std::optional<std::int64_t> WorkerLimitReachTimeUtc() const override {
        std::int64_t time = 0;
        // A failed lookup becomes an empty optional, so the scheduler cannot mistake the initial 0
        // for a real time.
        if (!ctx.Level().FreeWorkerSpawner().TryGetReachWorkerLimitTimeUtc(time)) {
            return std::nullopt;
        }
        return time;
    }
    std::vector<std::int64_t> NextFreeChestTimesUtc() const override {
        return ctx.Mining().FreeChestInfo().GetNextFreeChestsTimeUtc();
    }
    std::int64_t ConesLineEndedTime() const override {
        return Mode().ConesData().ReadOnly().TimestampBeforeOneHourUntilEnd();
    }
    std::optional<ads::EventNotificationInfo> NextEventNotification() const override {
        events::EventNotificationData data;
        if (!Events().TryGetNextEventNotificationData(data)) {
            return std::nullopt;
        }
        // The seconds are wrapped as local wall-clock time without any zone conversion, unlike the
        // plain integers of the neighbouring UTC methods. A Time of 3600 therefore means 01:00 on
        // 1 January 1970 on the local clock, whatever the device's offset is.
        return ads::EventNotificationInfo{std::chrono::local_seconds(std::chrono::seconds(data.Time)),
                                          data.IsStart, data.Type, data.EventId};
    }
    std::int64_t LastVisitTimeUtc() const override {
        return Mode().Persistent().ReadOnly().LastVisitTimeUtc();
    }

    // --- the permission ---
    bool IsFirstEnter() const override { return Global().FirstEnterData().ReadOnly().IsFirstEnter(); }
    // The stored level is raised by one, so a record holding 4 is reported as level 5. Compare
    // config thresholds with this number, not with the stored one.
    std::int32_t LevelNumber() const override { return Mode().Persistent().ReadOnly().Level() + 1; }
    const config::NotificationsConfig& Config() const override {
        return ctx.Parent().Records().SpecificConfigContainer().Notifications;
    }
    platform::reactive::Observable<common::ShaftType> ShaftActivationChanged() override {
        // The field is watched only from the first request on. Further calls leave the running
        // watch alone and hand out the stream of the same subject, so all listeners share one set
        // of shaft handlers.
        StartShaftWatch();
        return shaftActivated.AsObservable();
    }
    bool IsAnyPopupOpen() const override { return ctx.Popups().PopupController().IsAnyPopupOpen(); }
    platform::task::Task<bool> ShowPermissionPopup() override {
        // The shared pointer lives in the coroutine frame and keeps the controller alive until the
        // answer has arrived.
        auto controller = std::make_shared<ui::popup::notifications::NotificationsPermissionController>(
            ctx.Popups().PopupController());
        bool answer = co_await NotificationsModuleFirstAnswer(controller->Show());
        co_return answer;
    }
    platform::task::Task<bool> ShowInstructionsPopup() override {
        auto controller = std::make_shared<ui::popup::notifications::NotificationsInstructionsController>(
            ctx.Popups().PopupController());
        // This follows the path of the permission popup, so instructions that go away unanswered
        // count as false as well.
        bool answer = co_await NotificationsModuleFirstAnswer(controller->Show());
        co_return answer;
    }
    void GoToNotificationSettings() override {
        platform::sdk::NotificationSettings::GoToNotificationSettings();
    }

    // --- the opening from a notification ---
    bool IsOpenLoading() const override { return Events().IsOpenLoading(); }
    void ClearOpenLoading() override { Events().SetIsOpenLoading(false); }
    std::string AvailableEventId() const override { return Events().AvailableEventId(); }
    common::EventType AvailableEventType() const override { return Events().AvailableEventType(); }
    bool IsAvailableEventReadyToPlay() const override {
        // Any state other than ReadyToPlay counts as not ready.
        return Events().GetAvailableEventState() == events::EventState::ReadyToPlay;
    }
    // Returns null when the loading root is missing or when it has no main window. The show and
    // hide methods check for this and then do nothing.
    ui::window::loading::AbstractLoadingWindow* MainLoadingWindow() const {
        ui::LoadingRoot* root = ctx.Parent().Interface().UIProvider().LoadingWindows();
        return root != nullptr ? root->MainLoadingWindow() : nullptr;
    }
    void ShowLoadingWindow() override {
        if (auto* window = MainLoadingWindow()) {
            window->Owner().SetActive(true);
        }
    }
    void HideLoadingWindow() override {
        if (auto* window = MainLoadingWindow()) {
            window->Owner().SetActive(false);
        }
    }
    void SetLastVisitTimeUtc(std::int64_t value) override {
        // This is the record field that LastVisitTimeUtc reads for the scheduler, so a value set
        // here changes what the scheduler sees from then on.
        Mode().Persistent().ReadWrite().LastVisitTimeUtc = value;
    }
    // This and the HUD check below return the value at the moment of the call. A caller that has
    // to wait for either must ask again.
    bool IsLevelLoaded() const override { return ctx.Balance().LevelManager().IsLevelLoaded().Value(); }
    bool IsHudInitialized() const override { return ctx.Windows().GameHudEvents().IsInitialized().Value(); }
    bool RunEvent(const std::string& eventId, common::EventType type) override {
        // An event is not started while a reload is already running, and false tells the caller
        // that nothing was requested. True means only that the request was handed to the events
        // service, not that the event has loaded.
        if (ctx.Parent().Reload().ReloadService().IsReloading()) {
            return false;
        }
        Events().RunEvent(eventId, type);
        return true;
    }

    // --- the playable's reward ---
    void GiveElixir(const userdata::ResourceGiverData& data) override {
        // The elixir and hard currency rewards are credited through the scene's own resource
        // giver, which is why the playable must drop this object before the scene goes away.
        ctx.Balance().ResourceGiver().GiveElixir(data);
    }
    void GiveHard(const userdata::ResourceGiverData& data) override {
        ctx.Balance().ResourceGiver().GiveHard(data);
    }

    // Each shaft on the field, added from now on, reports its activation changes.
    void StartShaftWatch() {
        // A second pass would subscribe to the field twice, so a running watch is left as it is.
        if (watchingShafts) {
            return;
        }
        watchingShafts = true;
        field::Field& field = ctx.Field().Field();
        fieldSubscriptions.Add(
            field.EntityAddStream().Subscribe([this](const std::shared_ptr<field::Entity>& entity) {
                // The stream carries entities of every kind, and the cast lets only shafts
                // through. The lookup guards against a shaft that is added twice: a second handler
                // would report each change twice, and emplace would not store its token, so it
                // could never be removed.
                auto shaft = std::dynamic_pointer_cast<field::Shaft>(entity);
                if (shaft == nullptr || shaftTokens.contains(shaft.get())) {
                    return;
                }
                // The type is copied out so that the handler need not hold the shaft. A shared
                // pointer captured in a handler on the shaft's own event would keep the shaft
                // alive through itself.
                const common::ShaftType type = shaft->Type();
                // The raw address serves only as a lookup key. The weak pointer beside it tells
                // later whether the shaft still exists, without prolonging its life.
                shaftTokens.emplace(
                    shaft.get(),
                    std::make_pair(std::weak_ptr<field::Shaft>(shaft),
                                   shaft->IsActivatedChanged().Add([this, type](field::IActivatedEntity&) {
                                       // Listeners receive the shaft's type only, so they learn
                                       // that the activation changed but not to which value.
                                       shaftActivated.OnNext(type);
                                   })));
            }));
        fieldSubscriptions.Add(
            field.EntityRemoveStream().Subscribe([this](const field::Field::Removal& removal) {
                // The removed entity is looked up by address without a cast. Entities that are not
                // shafts were never entered and fall out at the next check.
                const auto found = shaftTokens.find(removal.first.get());
                if (found == shaftTokens.end()) {
                    return;
                }
                // If the shaft is already destroyed, its event went with it and only the map entry
                // remains to be dropped.
                if (auto shaft = found->second.first.lock()) {
                    shaft->IsActivatedChanged().Remove(found->second.second);
                }
                // The entry must go even when the shaft is dead: a new shaft could be allocated at
                // the same address, and the add handler would take the stale key for a duplicate
                // and skip it.
                shaftTokens.erase(found);
            }));
    }
    void StopShaftWatch() {
        // The field subscriptions end first, so no newly added shaft can enter the map while the
        // handlers below are being removed.
        fieldSubscriptions.Clear();
        for (auto& [key, entry] : shaftTokens) {
            if (auto shaft = entry.first.lock()) {
                shaft->IsActivatedChanged().Remove(entry.second);
            }
        }
        shaftTokens.clear();
        // Clearing the flag lets a later ShaftActivationChanged call start a fresh watch.
        watchingShafts = false;
    }

    using ShaftToken = platform::reactive::Event<field::IActivatedEntity&>::Token;

    GameContext& ctx;
    platform::reactive::Subject<bool> focus;
    platform::reactive::Event<bool>::Token focusToken{};
    platform::reactive::Subject<common::ShaftType> shaftActivated;
    platform::reactive::CompositeDisposable fieldSubscriptions;
    // By the entity, as the field reports a removal.
    std::map<const field::Entity*, std::pair<std::weak_ptr<field::Shaft>, ShaftToken>> shaftTokens;
    bool watchingShafts = false;
};

// Only the context is stored here; the services do not exist until BindNotifications.
NotificationsModule::NotificationsModule(GameContext& ctx) : ctx_(ctx) {}

// Defined here because the header only declares the member types, and a unique pointer needs the
// complete type to destroy it. Members go in reverse order of declaration: opening service,
// manager, scheduler, then inputs, so each one goes before the objects it was given by reference.
NotificationsModule::~NotificationsModule() = default;

ads::NotificationPermissionManager& NotificationsModule::NotificationPermissionManager() const {
    // Going through the NotificationManager accessor means that an unbound module is handled by
    // SceneService there and not by a separate check here.
    return NotificationManager().Permission();
}

void NotificationsModule::BindNotifications() {
    // Inputs comes first because the scheduler, the manager and the opening service are all built
    // over a reference to it.
    inputs_ = std::make_unique<Inputs>(ctx_);
    scheduler_ = std::make_unique<ads::NotificationScheduler>(
        *inputs_, ctx_.Parent().Records().GlobalUserDataContainer().NotificationsData());
    // Inputs is passed twice because it fills two separate roles for the manager, which also
    // carries the permission flow that NotificationPermissionManager returns.
    notificationManager_ = std::make_unique<ads::NotificationManager>(*inputs_, *scheduler_, *inputs_);
    openFromNotification_ =
        std::make_unique<ads::OpenFromNotificationService>(*notificationManager_, *inputs_);
}

void NotificationsModule::InitializeNotificationManager() {
    // Requires BindNotifications to have run, as does InitializeOpenFromNotification below;
    // neither checks the pointer.
    notificationManager_->Initialize();
}

void NotificationsModule::InitializeOpenFromNotification() {
    openFromNotification_->Initialize();
}

void NotificationsModule::SetPlayableLateDependencies() {
    // The playable gets a plain pointer and no ownership. The flag records the loan, so that the
    // teardown knows there is something to take back.
    ctx_.Parent().Ads().PlayableAdsService().SetLateDependencies(inputs_.get());
    playableLinked_ = true;
}

void NotificationsModule::DisposeNotifications(TeardownSequence& teardown) {
    if (playableLinked_) {
        // The run's playable outlives the scene: it lets go of the scene's reward giver first.
        teardown.Add("PlayableAdsService.SetLateDependencies", [this] {
            // The service is looked up when the step runs, not when it is queued, because it may
            // have gone in between. The flag is cleared in either case.
            if (ads::PlayableAdsService* playable = ctx_.Parent().Ads().FindPlayableAdsService()) {
                playable->SetLateDependencies(nullptr);
            }
            playableLinked_ = false;
        });
    }
    // The opening service was built over the manager, so it is disposed before it.
    teardown.Dispose("OpenFromNotificationService", openFromNotification_.get());
    teardown.Dispose("NotificationManager", notificationManager_.get());
    // A scene that was torn down before binding has no inputs and needs no step. Otherwise the
    // step only ends the subscriptions; Inputs itself lives until the module is destroyed, so the
    // module must still exist when the step runs.
    if (inputs_ != nullptr) {
        teardown.Add("NotificationShafts", [this] { inputs_->StopShaftWatch(); });
    }
}

}  // namespace tobrins::startup::game
