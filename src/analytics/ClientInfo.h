#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "analytics/ClientInfoSource.h"

namespace tobrins::analytics {

// Facts about the device for the own analytics service. Each one is worked out the first time it
// is read and then kept for the rest of the run. Current() reads this machine.
class ClientInfo {
public:
    explicit ClientInfo(ClientInfoSource source) : source_(std::move(source)) {}

    static constexpr std::size_t kMaxTextLength = 72;
    // Phones reach 6.9 inches; the smallest tablets start at 7.
    static constexpr float kTabletMinInches = 7.0f;

    const std::string& Platform();
    const std::string& DeviceName();
    const std::string& DeviceModel();
    // "TV", "MOBILE_PHONE", "TABLET", "CONSOLE", "PC" or "UNKNOWN".
    const std::string& DeviceType();
    const std::string& OperatingSystem();
    const std::string& OperatingSystemVersion();
    const std::string& Manufacturer();
    // "+05:30", "-09:30", "+00:00".
    const std::string& TimezoneOffset();
    const std::string& LanguageCode();
    const std::string& Locale();

    bool RuntimePlatformIs(std::string_view platformName) const;
    // Nothing when the display does not report its dots per inch.
    std::optional<float> ScreenSizeInches() const;
    bool IsTablet() const;

    static std::string Trim(std::string_view value, std::size_t length);
    // The readable name of a known model text, else nothing.
    static std::optional<std::string_view> KnownDeviceName(std::string_view model);
    // The code the analytics service takes for an ISO 639 code; "en" for any it does not know.
    static std::string AnalyticsLanguageCode(std::string_view isoCode);
    static std::string FormatUtcOffset(std::chrono::seconds offset);

    static ClientInfo& Current();

private:
    ClientInfoSource source_;
    std::optional<std::string> platform_;
    std::optional<std::string> deviceName_;
    std::optional<std::string> deviceModel_;
    std::optional<std::string> deviceType_;
    std::optional<std::string> operatingSystem_;
    std::optional<std::string> operatingSystemVersion_;
    std::optional<std::string> manufacturer_;
    std::optional<std::string> timezoneOffset_;
    std::optional<std::string> languageCode_;
    std::optional<std::string> locale_;
};

}  // namespace tobrins::analytics
