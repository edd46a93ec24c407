#pragma once

namespace tobrins::ads {

// Asks for the permission to notify at the levels the notification config names.
//
// Declared here with what the portal sequence calls; the dialog comes with the notifications.
// Until then it asks nothing.
class NotificationPermissionManager {
public:
    NotificationPermissionManager() = default;
    NotificationPermissionManager(const NotificationPermissionManager&) = delete;
    NotificationPermissionManager& operator=(const NotificationPermissionManager&) = delete;
    virtual ~NotificationPermissionManager() = default;

    // Starts the dialog without waiting when the level asks for it.
    virtual void OnLevelStartShowNotificationPermissionDialogIfRequired() {}
};

}  // namespace tobrins::ads
