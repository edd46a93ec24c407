/*
 * Keeps the device's local notifications in step with the game's focus: they are cancelled when
 * the focus returns and registered anew when it goes. On a loss the scheduler first refreshes its
 * stored timers and then hands over a list, and each entry gets its texts and intent here before
 * it goes to the device facade. The inputs and the scheduler are held by plain pointer, so both
 * must outlive this object. Initialize has to run before a focus change has an effect, and Dispose
 * ends that.
 */
#include "ads/NotificationManager.h"

#include <optional>

#include "ads/INotificationManagerInputs.h"
#include "ads/NotificationPermissionManager.h"
#include "ads/NotificationScheduler.h"
#include "platform/log/Logger.h"

namespace tobrins::ads {

// An event entry without its EventData gets empty keys, since a start cannot be told from an end
// without it. ScheduleNotification turns empty keys into empty texts and does not look them up.
NotificationManager::TextKeys NotificationManager::KeysFor(const NotificationData& data) {
    switch (data.Type) {
        case NotificationType::Event:
            if (!data.EventData.has_value()) {
                return {};
            }
            if (data.EventData->IsStart) {
                return {"event_start_notification_title", "event_start_notification_desc"};
            }
            return {"event_ending_notification_title", "event_ending_notification_desc"};
        case NotificationType::WorkerLimit:
            return {"notification_worker_limit_title", "notification_worker_limit_text"};
        case NotificationType::FreeChest:
            return {"notification_free_chest_title", "notification_free_chest_text"};
        case NotificationType::ThreeDays:
            return {"notification_absent_3_day_title", "notification_absent_3_day_text"};
        case NotificationType::SevenDays:
            return {"notification_absent_7_day_title", "notification_absent_7_day_text"};
        case NotificationType::PineConesLineEnd:
            return {"notification_pinecones_line_end_title", "notification_pinecones_line_end_text"};
        case NotificationType::Undefined:
            break;
    }
    return {};
}

// The current event id is read once here, so the channel name stays the same for the life of the
// object. The permission manager takes a reference to the facade, which works because device_ is
// declared, and so built, before permission_, and is destroyed after it.
NotificationManager::NotificationManager(INotificationManagerInputs& inputs, NotificationScheduler& scheduler,
                                         INotificationPermissionInputs& permissionInputs,
                                         const DeviceNotificationService::ProviderFactory& factory)
    : inputs_(&inputs),
      scheduler_(&scheduler),
      device_(std::make_unique<DeviceNotificationService>("channel_" + inputs.CurrentEventId(), factory)),
      permission_(std::make_unique<NotificationPermissionManager>(permissionInputs, *device_)) {}

NotificationManager::NotificationManager() = default;

NotificationManager::~NotificationManager() = default;

// The handlers capture this and use inputs_ and scheduler_, so the full constructor is required. A
// second call without Dispose in between would add a second set of handlers.
void NotificationManager::Initialize() {
    subscriptions_.Add(
        inputs_->FocusChanged().Subscribe([this](bool hasFocus) { OnFocusChanged(hasFocus); }));
    // This only refreshes the stored timers; registering on the device is left to the focus loss.
    subscriptions_.Add(inputs_->BeforeEventReload().Subscribe(
        [this](platform::reactive::Unit) { scheduler_->UpdateNotificationSchedule(); }));
    CancelAllNotification();
    permission_->Initialize();
}

// Notifications already registered on the device stay there; only the reactions to later changes
// end.
void NotificationManager::Dispose() {
    subscriptions_.Clear();
    if (permission_ != nullptr) {
        permission_->Dispose();
    }
}

void NotificationManager::CancelAllNotification() {
    if (device_ != nullptr) {
        device_->CancelAllNotifications();
    }
}

void NotificationManager::OnFocusChanged(bool hasFocus) {
    if (hasFocus) {
        CancelAllNotification();
        return;
    }
    // The refresh must come first, because the list below is built from the record it writes.
    scheduler_->UpdateNotificationSchedule();
    for (const NotificationData& data : scheduler_->GetNotificationToSchedule()) {
        ScheduleNotification(data);
    }
}

// When it does not ask the device, it empties intentData, so the caller cannot act on a value left
// from before.
bool NotificationManager::TryGetLastNotificationIntent(std::string& intentData) {
    if (device_ == nullptr || !inputs_->IsMainMode()) {
        intentData.clear();
        return false;
    }
    return device_->TryGetLastNotificationIntent(intentData);
}

void NotificationManager::RegisterNotification(const std::string& title, const std::string& text,
                                               const std::string& smallIcon, const std::string& largeIcon,
                                               std::chrono::local_seconds dateTime,
                                               const std::string& intentData) {
    device_->RegisterNotification(title, text, smallIcon, largeIcon, dateTime, intentData);
}

void NotificationManager::ScheduleNotification(const NotificationData& data) {
    const TextKeys keys = KeysFor(data);
    std::optional<std::string> argument;
    // Only event texts take an argument, the event's name; the other kinds are localized with an
    // empty optional.
    if (data.Type == NotificationType::Event && data.EventData.has_value()) {
        argument = inputs_->EventName(data.EventData->Type);
    }
    // A configured id "abc" gives the intent "openEvent_abc". The come-back reminders have an
    // empty id, so they carry an empty intent and inputs_ is not asked about them.
    const std::string intent = !data.EventId.empty() && inputs_->IsConfiguredEvent(data.EventId)
                                   ? OpenEventIntentPrefix + data.EventId
                                   : std::string();
    const std::string title = keys.Title.empty() ? std::string() : inputs_->Localize(keys.Title, argument);
    const std::string text = keys.Text.empty() ? std::string() : inputs_->Localize(keys.Text, argument);
    RegisterNotification(title, text, SmallIcon, LargeIcon, data.LocalTime, intent);
}

}  // namespace tobrins::ads
