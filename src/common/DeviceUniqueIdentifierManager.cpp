#include "common/DeviceUniqueIdentifierManager.h"

#include "platform/device/DeviceInfo.h"
#include "platform/log/Logger.h"

namespace tobrins::common {

namespace {

std::string& CachedId() {
    static std::string id;
    return id;
}

}  // namespace

std::string DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier() {
    std::string& cached = CachedId();
    if (cached.empty()) {
        cached = CreateDeviceUniqueIdentifier();
        // It signs the device in at the game server: a credential, which no log line may show.
        platform::log::Logger::Conceal(cached);
    }
    return cached;
}

std::string DeviceUniqueIdentifierManager::CreateDeviceUniqueIdentifier() {
    return platform::device::DeviceInfo::Current().DeviceUniqueIdentifier();
}

void DeviceUniqueIdentifierManager::ResetForTests() {
    CachedId().clear();
}

}  // namespace tobrins::common
