#pragma once

namespace tobrins::ads {

// The local notifications the game schedules for the player.
//
// Declared here with what the progress-removal popups call; scheduling comes with the
// notifications. Until then nothing is ever scheduled, so there is nothing to start, stop or
// cancel.
class NotificationManager {
public:
    NotificationManager() = default;
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;
    virtual ~NotificationManager() = default;

    // Starts managing the notifications: listens to focus changes and event reloads, cancels what
    // is scheduled and starts the permission manager.
    virtual void Initialize() {}
    // Stops listening, so nothing is scheduled at the next focus loss.
    virtual void Dispose() {}
    // Cancels every scheduled local notification.
    virtual void CancelAllNotification() {}
};

}  // namespace tobrins::ads
