#include "userdata/InstallTimeService.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/TaskStatus.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "userdata/IUserDataSaver.h"

namespace tobrins::userdata {
namespace {

namespace fs = std::filesystem;
using platform::device::AtomicFile;
using platform::device::FileSystem;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::time::WallClock;

constexpr std::int64_t kGameNow = 1'700'000'000;

class DirectorySaver final : public IUserDataSaver {
public:
    explicit DirectorySaver(fs::path directory) : directory_(std::move(directory)) {}
    fs::path GlobalDirectory() const override { return directory_; }
    std::int64_t LoadLastVisitTimeUtc() override { return 0; }

private:
    fs::path directory_;
};

class InstallTimeServiceTest : public ::testing::Test {
protected:
    InstallTimeServiceTest() {
        fs::remove_all(directory);
        fs::create_directories(directory);
        common::ServerTime::SetCurrentUtcSource([] { return kGameNow; });
        WallClock::SetCurrent(&deviceClock);
    }
    ~InstallTimeServiceTest() override {
        WallClock::SetCurrent(nullptr);
        common::ServerTime::SetCurrentUtcSource({});
        fs::remove_all(directory);
    }

    fs::path FilePath() const { return directory / "installTime.json"; }
    void WriteFile(const std::string& text) const { ASSERT_TRUE(FileSystem::WriteAllText(FilePath(), text)); }
    std::string ReadFile(const fs::path& path) const {
        return FileSystem::ReadAllText(path).value_or("<missing>");
    }

    void Load(InstallTimeService& target) {
        auto loaded = target.Initialize();
        ASSERT_TRUE(loaded.IsCompleted());
        loaded.GetResult();
    }

    const ScopedLogCapture capture;
    const fs::path directory =
        fs::temp_directory_path() / ("tobrins-install-time-" + std::to_string(::getpid()));
    platform::time::ManualWallClock deviceClock;
    DirectorySaver saver{directory};
    InstallTimeService service{saver};
};

TEST_F(InstallTimeServiceTest, FirstStartStampsTheGameClockAndLaterStartsReadItBack) {
    Load(service);
    EXPECT_EQ(service.InstallTimeUtc(), kGameNow);
    EXPECT_EQ(service.InstallTimeFilePath(), FilePath());
    EXPECT_EQ(ReadFile(FilePath()), "1700000000\n");

    common::ServerTime::SetCurrentUtcSource([] { return kGameNow + 5000; });
    InstallTimeService later{saver};
    Load(later);
    EXPECT_EQ(later.InstallTimeUtc(), kGameNow);

    // The age follows the device clock, and is negative while that is behind.
    deviceClock.Set(WallClock::FromUnixSeconds(kGameNow + 3600));
    EXPECT_EQ(later.TimeSinceInstall(), std::chrono::seconds(3600));
    EXPECT_EQ(later.AsReadOnly().TimeSinceInstall(), std::chrono::seconds(3600));
    deviceClock.Set(WallClock::FromUnixSeconds(kGameNow - 60));
    EXPECT_EQ(later.TimeSinceInstall(), std::chrono::seconds(-60));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

struct FileCase {
    std::string name;
    std::string contents;
    // Nothing: the file is broken.
    std::optional<std::int64_t> installTime;
};

class InstallTimeFileTest : public InstallTimeServiceTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(InstallTimeFileTest, ReadsTheFirstLineOrKeepsABrokenFileAsideAndStartsAgain) {
    const FileCase& file = GetParam();
    WriteFile(file.contents);
    Load(service);
    if (file.installTime) {
        EXPECT_EQ(service.InstallTimeUtc(), *file.installTime);
        EXPECT_EQ(ReadFile(FilePath()), file.contents);  // left as it was
        EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    } else {
        EXPECT_EQ(service.InstallTimeUtc(), kGameNow);
        EXPECT_EQ(ReadFile(FilePath()), "1700000000\n");
        EXPECT_EQ(ReadFile(directory / "installTime.json.broken"), file.contents);
        EXPECT_TRUE(capture.Contains("InstallTime> ", LogLevel::Error));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, InstallTimeFileTest,
    ::testing::Values(FileCase{"OneLine", "1600000000\n", 1'600'000'000},
                      FileCase{"NoLineBreak", "1600000000", 1'600'000'000},
                      FileCase{"OnlyTheFirstLineCounts", "1600000000\n1700000000\nnoise\n", 1'600'000'000},
                      FileCase{"BlanksAndCarriageReturn", " 1600000000 \r\n", 1'600'000'000},
                      FileCase{"Empty", "", std::nullopt},
                      FileCase{"FirstLineEmpty", "\n1600000000\n", std::nullopt},
                      FileCase{"NotANumber", "{\"time\": 1600000000}\n", std::nullopt},
                      FileCase{"TrailingGarbage", "1600000000x\n", std::nullopt},
                      FileCase{"TooLarge", "99999999999999999999\n", std::nullopt}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.name; });

TEST_F(InstallTimeServiceTest, ABrokenFileNeverOverwritesOneKeptBefore) {
    WriteFile("first broken");
    Load(service);
    WriteFile("second broken");
    Load(service);
    EXPECT_EQ(ReadFile(directory / "installTime.json.broken"), "first broken");
    EXPECT_EQ(ReadFile(directory / "installTime.json.broken1"), "second broken");
    EXPECT_EQ(service.InstallTimeUtc(), kGameNow);
}

TEST_F(InstallTimeServiceTest, ReloadReadsAReplacedFile) {
    Load(service);
    WriteFile("1234567\n");  // a restored progress brought its own install time
    auto reloaded = service.Reload();
    ASSERT_TRUE(reloaded.IsCompleted());
    reloaded.GetResult();
    EXPECT_EQ(service.InstallTimeUtc(), 1'234'567);
}

// A full disk does not stop the start: the time holds for the run, no half file is left, and the
// next start makes the file.
TEST_F(InstallTimeServiceTest, AFailedWriteKeepsTheTimeForTheRunAndLeavesNoHalfFile) {
    AtomicFile::SetFaultInjector([](AtomicFile::Step step, std::size_t) {
        return step == AtomicFile::Step::Write ? std::make_error_code(std::errc::no_space_on_device)
                                               : std::error_code();
    });
    auto loaded = service.Initialize();
    AtomicFile::SetFaultInjector({});
    ASSERT_TRUE(loaded.IsCompleted());
    EXPECT_EQ(loaded.Status(), platform::task::TaskStatus::Succeeded);
    EXPECT_EQ(service.InstallTimeUtc(), kGameNow);
    EXPECT_FALSE(FileSystem::Exists(FilePath()));

    Load(service);
    EXPECT_EQ(ReadFile(FilePath()), std::to_string(kGameNow) + "\n");
}

}  // namespace
}  // namespace tobrins::userdata
