#pragma once

#include <chrono>
#include <string>

#include "ads/PermissionState.h"
#include "platform/task/Task.h"

namespace tobrins::ads {

// The platform's local notifications behind one channel: the permission, sending for a local time,
// cancelling everything, and the intent the application was opened with.
class INotificationProvider {
public:
    virtual ~INotificationProvider() = default;

    virtual PermissionState State() const = 0;
    virtual platform::task::Task<PermissionState> RequestPermission() = 0;
    // Sends a notification that fires at the local time; the application gets intentData back when
    // it is opened from it (empty: none).
    virtual void RegisterNotification(const std::string& title, const std::string& text,
                                      const std::string& smallIcon, const std::string& largeIcon,
                                      std::chrono::local_seconds dateTime, const std::string& intentData) = 0;
    void RegisterNotification(const std::string& title, const std::string& text, const std::string& smallIcon,
                              const std::string& largeIcon, std::chrono::local_seconds dateTime) {
        RegisterNotification(title, text, smallIcon, largeIcon, dateTime, std::string());
    }
    // Cancels every scheduled and every shown notification of the application.
    virtual void CancelAllNotifications() = 0;
    // Whether posting needs a permission the player grants at run time.
    virtual bool IsRequireToRequestPermission() const = 0;
    // The intent data of the notification that opened the application; false (and empty) when it
    // was not opened from one.
    virtual bool TryGetLastNotificationIntent(std::string& intentData) = 0;
};

}  // namespace tobrins::ads
