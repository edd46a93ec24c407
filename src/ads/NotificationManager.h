#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "ads/DeviceNotificationService.h"
#include "ads/NotificationData.h"
#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::ads {

class INotificationManagerInputs;
class INotificationPermissionInputs;
class NotificationPermissionManager;
class NotificationScheduler;

// The local notifications the game schedules for the player: none while the game is in the
// foreground, a fresh set each time it loses the focus.
class NotificationManager {
public:
    static constexpr const char* SmallIcon = "small_icon";
    static constexpr const char* LargeIcon = "large_icon";
    static constexpr const char* OpenEventIntentPrefix = "openEvent_";

    // The title and text keys of a notification; empty for one without texts.
    struct TextKeys {
        std::string Title;
        std::string Text;
    };
    static TextKeys KeysFor(const NotificationData& data);

    // The facade gets the channel "channel_" followed by the current event id; factory chooses its
    // provider (the platform's when empty). The permission manager is built over the same facade.
    NotificationManager(INotificationManagerInputs& inputs, NotificationScheduler& scheduler,
                        INotificationPermissionInputs& permissionInputs,
                        const DeviceNotificationService::ProviderFactory& factory = {});
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;
    virtual ~NotificationManager();

    NotificationPermissionManager& Permission() const { return *permission_; }
    DeviceNotificationService& Notifications() const { return *device_; }

    // Starts managing the notifications: listens to focus changes and event reloads, cancels what
    // is scheduled and starts the permission manager.
    virtual void Initialize();
    // Stops listening, so nothing is scheduled at the next focus loss.
    virtual void Dispose();
    // Cancels every scheduled local notification.
    virtual void CancelAllNotification();

    // The intent of the notification that opened the game; only the main game answers.
    bool TryGetLastNotificationIntent(std::string& intentData);
    void RegisterNotification(const std::string& title, const std::string& text, const std::string& smallIcon,
                              const std::string& largeIcon, std::chrono::local_seconds dateTime,
                              const std::string& intentData);
    void ScheduleNotification(const NotificationData& data);

protected:
    // For doubles that replace every operation; nothing is built.
    NotificationManager();

private:
    void OnFocusChanged(bool hasFocus);

    INotificationManagerInputs* inputs_ = nullptr;
    NotificationScheduler* scheduler_ = nullptr;
    std::unique_ptr<DeviceNotificationService> device_;
    std::unique_ptr<NotificationPermissionManager> permission_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::ads
