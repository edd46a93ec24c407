/*
 * Builds a fresh JSON object on each call from the device's unique id, its model and the caller's
 * graphics vendor, with a fixed fallback when that vendor is empty.
 */
#include "server/DeviceCreator.h"

#include "common/DeviceUniqueIdentifierManager.h"
#include "platform/device/DeviceInfo.h"

namespace tobrins::server {

platform::json::Value DeviceCreator::CreateDevice(const std::string& graphicsVendor) {
    platform::json::Value device = platform::json::Value::MakeObject();
    device.Set("id", common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier());
    device.Set("vendor", graphicsVendor.empty() ? std::string(UnknownVendor) : graphicsVendor);
    device.Set("model", platform::device::DeviceInfo::Current().Model());
    return device;
}

}  // namespace tobrins::server
