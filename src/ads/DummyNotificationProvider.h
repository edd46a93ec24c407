#pragma once

#include "ads/INotificationProvider.h"

namespace tobrins::ads {

// The provider of a platform without local notifications: no permission, nothing sent, never
// opened from a notification.
class DummyNotificationProvider final : public INotificationProvider {
public:
    PermissionState State() const override { return PermissionState::Denied; }
    platform::task::Task<PermissionState> RequestPermission() override;
    void RegisterNotification(const std::string& title, const std::string& text, const std::string& smallIcon,
                              const std::string& largeIcon, std::chrono::local_seconds dateTime,
                              const std::string& intentData) override;
    void CancelAllNotifications() override {}
    bool IsRequireToRequestPermission() const override { return false; }
    bool TryGetLastNotificationIntent(std::string& intentData) override;
};

}  // namespace tobrins::ads
