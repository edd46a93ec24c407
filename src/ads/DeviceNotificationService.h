#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/INotificationProvider.h"

namespace tobrins::ads {

// The game's side of the local notifications: one provider for one channel, to which every call
// goes.
class DeviceNotificationService {
public:
    using ProviderFactory =
        std::function<std::unique_ptr<INotificationProvider>(const std::string& channelId)>;

    // The provider of this platform; the desktop has no local notifications.
    static std::unique_ptr<INotificationProvider> PlatformProvider(const std::string& channelId);
    // Replaces the platform's provider for every facade built from now on (for a running game in a
    // test); an empty factory puts the platform's back.
    static void SetPlatformProviderForTests(ProviderFactory factory);

    explicit DeviceNotificationService(const std::string& channelId, const ProviderFactory& factory = {});

    const std::string& ChannelId() const { return channelId_; }
    PermissionState State() const { return provider_->State(); }
    bool IsRequireToRequestPermission() const { return provider_->IsRequireToRequestPermission(); }
    platform::task::Task<PermissionState> RequestPermission() { return provider_->RequestPermission(); }
    void RegisterNotification(const std::string& title, const std::string& text, const std::string& smallIcon,
                              const std::string& largeIcon, std::chrono::local_seconds dateTime,
                              const std::string& intentData = {}) {
        provider_->RegisterNotification(title, text, smallIcon, largeIcon, dateTime, intentData);
    }
    void CancelAllNotifications() { provider_->CancelAllNotifications(); }
    bool TryGetLastNotificationIntent(std::string& intentData) {
        return provider_->TryGetLastNotificationIntent(intentData);
    }

private:
    std::string channelId_;
    std::unique_ptr<INotificationProvider> provider_;
};

}  // namespace tobrins::ads
