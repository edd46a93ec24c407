#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace tobrins::analytics {

// What kind of machine the game runs on, as far as the platform tells.
enum class DeviceClass { Unknown, Handheld, Console, Desktop };

// The raw facts the device record is worked out from. FromDevice reads this machine; tests fill
// the fields themselves.
struct ClientInfoSource {
    std::string platform;
    DeviceClass deviceClass = DeviceClass::Unknown;
    std::string model;
    std::string operatingSystem;
    std::string manufacturer;
    int screenWidth = 0;
    int screenHeight = 0;
    // 0 when the display does not say.
    float dpi = 0.0f;
    // Lower-case ISO 639 code of the system language; empty when unknown.
    std::string languageCode;
    // Local time minus UTC now; nothing when the time zone cannot be read.
    std::optional<std::chrono::seconds> utcOffset;

    static ClientInfoSource FromDevice();
};

}  // namespace tobrins::analytics
