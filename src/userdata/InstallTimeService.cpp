#include "userdata/InstallTimeService.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "common/Constants.h"
#include "common/ServerTime.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/log/Logger.h"
#include "platform/time/WallClock.h"
#include "userdata/IUserDataSaver.h"

namespace tobrins::userdata {
namespace {

using platform::device::FileSystem;

const platform::log::FeatureLog& InstallTimeServiceLog() {
    static const platform::log::FeatureLog log("InstallTime");
    return log;
}

// The first line as a 64-bit integer; surrounding blanks and a leading sign are allowed.
std::optional<std::int64_t> ParseFirstLine(std::string_view text) {
    std::string_view line = text.substr(0, text.find('\n'));
    constexpr std::string_view blanks = " \t\r\f\v";
    const auto first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    line = line.substr(first, line.find_last_not_of(blanks) - first + 1);
    if (line.starts_with('+')) {
        line.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end != line.data() + line.size()) {
        return std::nullopt;
    }
    return value;
}

// Moves a broken file out of the way under a name no earlier broken file has, so that nothing
// saved is ever overwritten. Nothing when it could not be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::filesystem::path aside = path;
        aside += attempt == 0 ? std::string(".broken") : fmt::format(".broken{}", attempt);
        if (FileSystem::Exists(aside)) {
            continue;
        }
        if (FileSystem::Move(path, aside)) {
            return aside;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

InstallTimeService::InstallTimeService(IUserDataSaver& userDataSaver) : userDataSaver_(userDataSaver) {}

platform::task::Task<> InstallTimeService::Initialize() {
    co_await Reload();
}

platform::task::Task<> InstallTimeService::Reload() {
    const std::filesystem::path path = InstallTimeFilePath();
    if (!FileSystem::FileExists(path)) {
        Create();
        co_return;
    }

    const std::optional<std::string> text = FileSystem::ReadAllText(path);
    if (text.has_value()) {
        if (const auto value = ParseFirstLine(*text)) {
            installTimeUtc_ = *value;
            co_return;
        }
    }

    const auto aside = KeepAside(path);
    if (!aside) {
        // The broken file stays where it is for the next start to try again; this run still
        // needs an install time.
        installTimeUtc_ = common::ServerTime::CurrentUtc();
        InstallTimeServiceLog().Error(
            "{} holds no install time and could not be moved aside; using {} for this run", path.string(),
            installTimeUtc_);
        co_return;
    }
    InstallTimeServiceLog().Error("{} holds no install time; kept it as {} and starting a new one",
                                  path.string(), aside->string());
    Create();
}

std::optional<std::int64_t> InstallTimeService::ReadSavedInstallTimeUtc() const {
    const std::optional<std::string> text = FileSystem::ReadAllText(InstallTimeFilePath());
    return text ? ParseFirstLine(*text) : std::nullopt;
}

std::chrono::seconds InstallTimeService::TimeSinceInstall() const {
    return std::chrono::seconds(platform::time::WallClock::Current().UnixSeconds() - installTimeUtc_);
}

std::filesystem::path InstallTimeService::InstallTimeFilePath() const {
    return userDataSaver_.GlobalDirectory() / common::Constants::Paths::Data::InstallTimeData;
}

void InstallTimeService::Create() {
    installTimeUtc_ = common::ServerTime::CurrentUtc();
    const std::filesystem::path path = InstallTimeFilePath();
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error || !platform::device::AtomicFile::Write(path, fmt::format("{}\n", installTimeUtc_), &error)) {
        // A full disk must not stop a start whose records can be read; the next start, still
        // without the file, tries again.
        InstallTimeServiceLog().Error("could not write {}: {}; using {} for this run", path.string(),
                                      error.message(), installTimeUtc_);
    }
}

}  // namespace tobrins::userdata
