#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/device/DeviceLanguage.h"

namespace tobrins::platform::device {

class Preferences;

struct ScreenSize {
    int width = 1080;
    int height = 1920;

    bool operator==(const ScreenSize&) const = default;
};

// A rectangle in screen pixels with the origin at the bottom-left corner.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    bool operator==(const ScreenRect&) const = default;
};

// What the game asks of the device. Every value is read from this machine unless a test or a
// headless run has set it; Current() is the instance the game reads.
class DeviceInfo {
public:
    // The device id is kept in the given preferences; null means Preferences::Current() at the time of use.
    explicit DeviceInfo(Preferences* preferences = nullptr);

    // The machine's product name, else its architecture.
    std::string Model() const;
    void SetModel(std::string model);

    // The kernel's name and release and, where known, the distribution's name.
    std::string OperatingSystem() const;
    void SetOperatingSystem(std::string operatingSystem);

    DeviceLanguage Language() const;
    void SetLanguage(DeviceLanguage language);

    // Free bytes for an unprivileged user on the file system of the data directory; nothing
    // when the query fails.
    std::optional<std::uint64_t> FreeDiskSpaceBytes() const;
    // Test hook: the value to report, which may be nothing (a failed query).
    void SetFreeDiskSpaceBytes(std::optional<std::uint64_t> bytes);
    void ClearFreeDiskSpaceOverride();
    static std::optional<std::uint64_t> FreeDiskSpaceAt(const std::filesystem::path& path);

    ScreenSize Screen() const { return screen_; }
    // A size that is not positive in both directions is refused with a warning.
    void SetScreenSize(ScreenSize size);

    // The full screen unless set; a set area is kept within the screen.
    ScreenRect SafeArea() const;
    // Parts outside the screen are cut off with a warning; nothing restores the full screen.
    void SetSafeArea(std::optional<ScreenRect> area);

    // Dots per inch of the display; 0 when unknown (headless).
    float Dpi() const { return dpi_; }
    // A value that is negative or not finite is refused with a warning.
    void SetDpi(float dpi);

    // A random id made on first use and kept in the preferences, so it stays the same across runs.
    const std::string& DeviceUniqueIdentifier();
    void SetDeviceUniqueIdentifier(std::string identifier);

    static DeviceInfo& Current();
    static void SetCurrent(DeviceInfo* info);

    static constexpr const char* kDeviceIdKey = "deviceUniqueIdentifier";

private:
    Preferences* preferences_;
    mutable std::optional<std::string> model_;
    mutable std::optional<std::string> operatingSystem_;
    std::optional<DeviceLanguage> language_;
    std::optional<std::optional<std::uint64_t>> freeDiskSpace_;
    ScreenSize screen_;
    std::optional<ScreenRect> safeArea_;
    float dpi_ = 0.0f;
    std::string deviceId_;
};

}  // namespace tobrins::platform::device
