/*
 * Answers questions about the machine from three sources: system calls and files read when needed,
 * values put in through setters, and the preferences for the device id. The model and the
 * operating system are looked up once and then kept, while the language and the free space are
 * looked up afresh on each call unless they have been set. The screen size, density and safe area
 * come from their setters, which refuse or trim bad values with a warning. Current() hands out the
 * instance given to SetCurrent, or a default one built on first use.
 */
#include "platform/device/DeviceInfo.h"

#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <random>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "platform/device/DataDirectory.h"
#include "platform/device/Preferences.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::device {
namespace {

const log::FeatureLog& DeviceInfoLog() {
    static const log::FeatureLog log("DeviceInfo");
    return log;
}

// Cuts the end in place and then copies from the first character that is not blank, so a text of
// blanks alone comes back empty.
std::string Trim(std::string text) {
    const auto isSpace = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    const auto first = std::find_if_not(text.begin(), text.end(), [&](char c) { return isSpace(c); });
    return std::string(first, text.end());
}

// Missing files are normal here (containers, machines without DMI), so nothing is logged.
std::string FirstLine(const char* path) {
    std::ifstream stream(path);
    std::string line;
    std::getline(stream, line);
    return Trim(line);
}

// Takes the first PRETTY_NAME line, drops one pair of matching quotes and trims the rest:
// PRETTY_NAME="Some Linux 12" gives Some Linux 12. A missing file or key gives an empty string,
// which the caller takes as unknown.
std::string DistributionName() {
    std::ifstream stream("/etc/os-release");
    std::string line;
    constexpr std::string_view key = "PRETTY_NAME=";
    while (std::getline(stream, line)) {
        if (line.starts_with(key)) {
            std::string value = line.substr(key.size());
            // The size check keeps a lone quote character from being taken as both the opening and
            // the closing one.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front()) {
                value = value.substr(1, value.size() - 2);
            }
            return Trim(value);
        }
    }
    return {};
}

// Four 32-bit draws, each padded to eight hex digits, give 32 characters whatever the values are.
std::string MakeDeviceId() {
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        id += fmt::format("{:08x}", static_cast<std::uint32_t>(device()));
    }
    return id;
}

// Borrowed, not owned: whoever passes an instance to SetCurrent must keep it alive until another
// one, or null, replaces it.
DeviceInfo* currentInfo = nullptr;

}  // namespace

DeviceInfo::DeviceInfo(Preferences* preferences) : preferences_(preferences) {}

// The looked-up name and a name from SetModel share one slot, so a set name is returned without
// touching the system, and it also replaces a name that was already looked up.
std::string DeviceInfo::Model() const {
    if (!model_) {
        std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
        if (model.empty()) {
            utsname names{};
            model = ::uname(&names) == 0 ? std::string(names.machine) : std::string("unknown");
        }
        model_ = model;
    }
    return *model_;
}

void DeviceInfo::SetModel(std::string model) {
    model_ = std::move(model);
}

std::string DeviceInfo::OperatingSystem() const {
    if (!operatingSystem_) {
        utsname names{};
        // Reads like "Linux 6.1.0 (Some Linux 12)"; the part in brackets is left out when the
        // distribution has no name to give.
        std::string description =
            ::uname(&names) == 0 ? fmt::format("{} {}", names.sysname, names.release) : std::string("Linux");
        if (const std::string distribution = DistributionName(); !distribution.empty()) {
            description += " (" + distribution + ")";
        }
        operatingSystem_ = description;
    }
    return *operatingSystem_;
}

void DeviceInfo::SetOperatingSystem(std::string operatingSystem) {
    operatingSystem_ = std::move(operatingSystem);
}

DeviceLanguage DeviceInfo::Language() const {
    return language_ ? *language_ : DeviceLanguage::FromEnvironment();
}

void DeviceInfo::SetLanguage(DeviceLanguage language) {
    language_ = std::move(language);
}

// The outer optional says whether a value was set, the inner one is that value. A set "nothing" is
// therefore returned as a failed query and does not lead to a real one.
std::optional<std::uint64_t> DeviceInfo::FreeDiskSpaceBytes() const {
    if (freeDiskSpace_) {
        return *freeDiskSpace_;
    }
    return FreeDiskSpaceAt(DataDirectory::Directory());
}

void DeviceInfo::SetFreeDiskSpaceBytes(std::optional<std::uint64_t> bytes) {
    freeDiskSpace_ = bytes;
}

// Unlike setting an empty value, this brings back the real query.
void DeviceInfo::ClearFreeDiskSpaceOverride() {
    freeDiskSpace_.reset();
}

std::optional<std::uint64_t> DeviceInfo::FreeDiskSpaceAt(const std::filesystem::path& path) {
    struct statvfs info {};
    if (::statvfs(path.c_str(), &info) != 0) {
        DeviceInfoLog().Warning("cannot read the free space at {}: {}", path.string(),
                                std::error_code(errno, std::generic_category()).message());
        return std::nullopt;
    }
    // f_bavail, not f_bfree: the blocks reserved for root are not the game's to use.
    return static_cast<std::uint64_t>(info.f_bavail) * static_cast<std::uint64_t>(info.f_frsize);
}

void DeviceInfo::SetScreenSize(ScreenSize size) {
    // SafeArea clamps between zero and these sizes, and std::clamp needs its lower bound not to
    // exceed the upper one, so a negative size must not get in.
    if (size.width <= 0 || size.height <= 0) {
        DeviceInfoLog().Warning("refused the screen size {}x{}; keeping {}x{}", size.width, size.height,
                                screen_.width, screen_.height);
        return;
    }
    screen_ = size;
}

void DeviceInfo::SetDpi(float dpi) {
    // The finite check is needed besides the comparison, since NaN is not less than zero. Zero
    // passes and stands for an unknown density.
    if (!std::isfinite(dpi) || dpi < 0.0f) {
        DeviceInfoLog().Warning("refused the display density {}; keeping {}", dpi, dpi_);
        return;
    }
    dpi_ = dpi;
}

ScreenRect DeviceInfo::SafeArea() const {
    const ScreenRect full{0.0f, 0.0f, static_cast<float>(screen_.width), static_cast<float>(screen_.height)};
    if (!safeArea_) {
        return full;
    }
    // Kept within the screen again here, as the screen may have shrunk since the area was set.
    const float x = std::clamp(safeArea_->x, 0.0f, full.width);
    const float y = std::clamp(safeArea_->y, 0.0f, full.height);
    // The lower bound is the clamped x, not zero, so the width cannot become negative. On a 1080
    // wide screen, an area with x 100 and width 2000 ends at 1080 and keeps a width of 980.
    const float xMax = std::clamp(safeArea_->XMax(), x, full.width);
    const float yMax = std::clamp(safeArea_->YMax(), y, full.height);
    return {x, y, xMax - x, yMax - y};
}

void DeviceInfo::SetSafeArea(std::optional<ScreenRect> area) {
    // The area is stored as given and trimmed only on reading, so a screen that grows later can
    // show more of it.
    safeArea_ = area;
    if (area && !(SafeArea() == *area)) {
        const ScreenRect kept = SafeArea();
        DeviceInfoLog().Warning(
            "safe area ({}, {}, {}, {}) reaches outside the {}x{} screen; using ({}, {}, {}, {})", area->x,
            area->y, area->width, area->height, screen_.width, screen_.height, kept.x, kept.y, kept.width,
            kept.height);
    }
}

// Looks in memory first, then in the preferences, and makes a new id only when both are empty. The
// returned reference is to the member, so a later SetDeviceUniqueIdentifier changes what it shows.
const std::string& DeviceInfo::DeviceUniqueIdentifier() {
    if (!deviceId_.empty()) {
        return deviceId_;
    }
    Preferences& preferences = preferences_ != nullptr ? *preferences_ : Preferences::Current();
    deviceId_ = preferences.GetString(kDeviceIdKey);
    const bool made = deviceId_.empty();
    if (made) {
        deviceId_ = MakeDeviceId();
    }
    // The id signs the device in at the game server: a credential, which no log line may show.
    log::Logger::Conceal(deviceId_);
    if (made) {
        preferences.SetString(kDeviceIdKey, deviceId_);
        // Saved at once: a crash before the next save would otherwise give the player a new id.
        preferences.Save();
        DeviceInfoLog().Log("made a new device id");
    }
    return deviceId_;
}

// Changes only the copy in memory, not the preferences. An empty identifier makes the next read go
// back to the preferences.
void DeviceInfo::SetDeviceUniqueIdentifier(std::string identifier) {
    deviceId_ = std::move(identifier);
}

DeviceInfo& DeviceInfo::Current() {
    if (currentInfo != nullptr) {
        return *currentInfo;
    }
    static DeviceInfo defaultInfo;
    return defaultInfo;
}

void DeviceInfo::SetCurrent(DeviceInfo* info) {
    currentInfo = info;
}

}  // namespace tobrins::platform::device
