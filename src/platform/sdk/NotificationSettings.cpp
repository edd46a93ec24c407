/*
 * Answers a request for the notification settings with one log line and opens nothing.
 */
#include "platform/sdk/NotificationSettings.h"

#include "platform/log/Logger.h"

namespace tobrins::platform::sdk {

void NotificationSettings::GoToNotificationSettings() {
    log::Logger::Log("NotificationSettings> No notification settings to open on this platform");
}

}  // namespace tobrins::platform::sdk
