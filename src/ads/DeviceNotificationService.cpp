/*
 * Picks the provider a service keeps for its lifetime: the constructor's factory first, then the
 * test factory, then the dummy, each tried only when the one before is empty or returns null.
 */
#include "ads/DeviceNotificationService.h"

#include <utility>

#include "ads/DummyNotificationProvider.h"

namespace tobrins::ads {

namespace {

DeviceNotificationService::ProviderFactory& ProviderForTests() {
    static DeviceNotificationService::ProviderFactory factory;
    return factory;
}

}  // namespace

std::unique_ptr<INotificationProvider> DeviceNotificationService::PlatformProvider(
    const std::string& channelId) {
    if (const auto& factory = ProviderForTests()) {
        if (auto provider = factory(channelId)) {
            return provider;
        }
    }
    return std::make_unique<DummyNotificationProvider>();
}

void DeviceNotificationService::SetPlatformProviderForTests(ProviderFactory factory) {
    ProviderForTests() = std::move(factory);
}

DeviceNotificationService::DeviceNotificationService(const std::string& channelId,
                                                     const ProviderFactory& factory)
    : channelId_(channelId) {
    if (factory) {
        provider_ = factory(channelId_);
    }
    // Catches both an empty factory and one that returned null; the header's forwarding methods
    // dereference provider_ unchecked, so it must be set here.
    if (provider_ == nullptr) {
        provider_ = PlatformProvider(channelId_);
    }
}

}  // namespace tobrins::ads
