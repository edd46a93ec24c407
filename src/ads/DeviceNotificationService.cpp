#include "ads/DeviceNotificationService.h"

#include "ads/DummyNotificationProvider.h"

namespace tobrins::ads {

std::unique_ptr<INotificationProvider> DeviceNotificationService::PlatformProvider(const std::string&) {
    return std::make_unique<DummyNotificationProvider>();
}

DeviceNotificationService::DeviceNotificationService(const std::string& channelId, const ProviderFactory& factory)
    : channelId_(channelId) {
    if (factory) {
        provider_ = factory(channelId_);
    }
    if (provider_ == nullptr) {
        provider_ = PlatformProvider(channelId_);
    }
}

}  // namespace tobrins::ads
