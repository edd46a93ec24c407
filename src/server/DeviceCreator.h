#pragma once

#include <string>

#include "platform/json/Value.h"

namespace tobrins::server {

// The device as the game server hears of it with a session and a profile save:
// {"id", "vendor", "model"}.
class DeviceCreator {
public:
    // The graphics vendor this build reports where the renderer does not tell.
    static constexpr const char* UnknownVendor = "unknown";

    // "id" the device's unique id, "model" the machine's model, "vendor" the graphics vendor given
    // (UnknownVendor when empty).
    static platform::json::Value CreateDevice(const std::string& graphicsVendor = {});
};

}  // namespace tobrins::server
