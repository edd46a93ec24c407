#pragma once

namespace tobrins::platform::sdk {

// The application's native notification settings.
class NotificationSettings {
public:
    // Opens the system's notification settings of the application; the desktop has none and only
    // logs the call.
    static void GoToNotificationSettings();
};

}  // namespace tobrins::platform::sdk
