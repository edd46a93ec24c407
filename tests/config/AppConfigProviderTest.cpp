/*
 * Checks where the application config comes from at start: first a copy in the user's data folder,
 * then the config built into the application, and at last fallback values. When the built-in
 * config is used, a copy of it is saved for the next run. The fixture keeps both places in
 * temporary directories; a test writes the files it needs and then constructs the provider, which
 * loads the config while it is constructed.
 */
#include "config/AppConfigProvider.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config {
namespace {

using platform::log::LogLevel;

// A complete application config with a recognisable frame rate.
std::string AppDocument(int targetFps) {
    // The document has to be complete, because a config that lacks a required key is refused and
    // the provider would move on to its next source.
    return R"({"targetFps": )" + std::to_string(targetFps) + R"(,
        "remoteConfigsFetchTimeoutInMilliseconds": 5000,
        "remoteConfigsMinimumFetchInternalInMilliseconds": 60000,
        "remoteConfigsCacheExpirationTimeInMinutes": 10,
        "remoteConfigsDefaultParams": {"banner": "{}"},
        "remoteConfigsForceUpdateCheckInMinutes": 15,
        "addressablesRemoteUpdateVersion": "u1",
        "eventIdToStartNewSegmentationLogic": 1,
        "serverRemoteConfigsRequestIntervalInMinutes": 20,
        "adQualityAppKeyIOS": "k"})";
}

class AppConfigProviderTest : public ::testing::Test {
protected:
    // The folder does not exist before this call, so a test that leaves the call out runs without
    // a built-in config.
    void WriteBuiltIn(const std::string& text) {
        std::filesystem::create_directories(builtIn_);
        std::ofstream(builtIn_ / "app.json") << text;
    }
    void WriteDiskCopy(const std::string& text) {
        std::filesystem::create_directories(CopyPath().parent_path());
        std::ofstream(CopyPath()) << text;
    }
    std::filesystem::path CopyPath() const {
        return data_.Path() / "_remote_configs_temp" / "temp_appConfig.json";
    }
    // An absent value can mean an unreadable file or a text that holds no config, so tests check
    // for a value before they use it.
    std::optional<AppConfig> ReadCopy() const {
        const auto text = platform::device::FileSystem::ReadAllText(CopyPath());
        return text ? platform::json::FromJson<AppConfig>(*text) : std::nullopt;
    }
    // Each call stands for one start of the application: the directories live as long as the
    // fixture, so a later provider finds what an earlier one saved.
    AppConfigProvider Make() const { return AppConfigProvider(builtIn_, data_.Path()); }

    // Members are destroyed in reverse order, so the capture, declared first, lasts until the
    // directories are gone.
    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory root_;
    // Built from root_, so it must be declared after it. The folder itself is created only by
    // WriteBuiltIn.
    std::filesystem::path builtIn_ = root_.Path() / "build";
    platform::device::test_support::TemporaryDirectory data_;
};

TEST_F(AppConfigProviderTest, TheFirstRunUsesTheBuiltInConfigAndLeavesACopyOnlyTheUserReads) {
    WriteBuiltIn(AppDocument(30));

    const AppConfigProvider provider = Make();

    EXPECT_EQ(provider.Config().TargetFps, 30);
    EXPECT_EQ(provider.PersistentAppConfigPath(), CopyPath());
    const std::optional<AppConfig> copy = ReadCopy();
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->TargetFps, 30);
    struct stat status {};
    ASSERT_EQ(::stat(CopyPath().c_str(), &status), 0);
    // The mask keeps only the permission bits; 0600 lets the owner read and write and gives group
    // and others nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600U);
}

TEST_F(AppConfigProviderTest, ALaterRunStartsFromTheCopyTheContentConfigLeft) {
    WriteBuiltIn(AppDocument(30));
    {
        // The inner scope ends the first provider before the second is made, so the 45 can reach
        // the second only through the file.
        AppConfigProvider first = Make();
        auto content = std::make_shared<AppConfig>(first.Config());
        content->TargetFps = 45;
        first.UpdateAppConfig(content);
        EXPECT_EQ(first.Config().TargetFps, 45);
        // An update changes the config in use and the saved copy, while LocalConfig keeps the 30
        // that this run started with.
        EXPECT_EQ(first.LocalConfig().TargetFps, 30);
    }
    const AppConfigProvider second = Make();
    EXPECT_EQ(second.Config().TargetFps, 45);
    // The 45 came from the disk copy, and a config loaded at start does not count as a remote one,
    // whoever supplied it before.
    EXPECT_FALSE(second.HasRemoteConfig());
}

TEST_F(AppConfigProviderTest, AnUnreadableDiskCopyIsReplacedByTheBuiltInOne) {
    WriteBuiltIn(AppDocument(30));
    const std::string lacksAKey = R"({"targetFps": 99})";
    // Three ways to fail: valid JSON without the required keys, text that is not JSON, and a JSON
    // null, which holds no config.
    for (const std::string& broken : {lacksAKey, std::string("{not json"), std::string("null")}) {
        SCOPED_TRACE(broken);
        WriteDiskCopy(broken);
        // The capture spans the whole test, so without this a warning from the previous text would
        // satisfy the check below.
        log_.Clear();

        const AppConfigProvider provider = Make();

        EXPECT_EQ(provider.Config().TargetFps, 30);
        EXPECT_TRUE(
            log_.Contains("Remote Configs> Failed to load config from UserData: ", LogLevel::Warning));
        ASSERT_TRUE(ReadCopy().has_value());
        // The bad file must be overwritten and not just skipped, so that the next start finds a
        // readable copy.
        EXPECT_EQ(ReadCopy()->TargetFps, 30);
    }
}

// Neither copy readable: the game still runs with working periods, never a timer of period 0.
TEST_F(AppConfigProviderTest, WithoutAnyReadableConfigEveryPeriodStillWorks) {
    const std::optional<std::string> missing;
    for (const std::optional<std::string>& builtIn :
         {missing, std::optional<std::string>("[]"), std::optional<std::string>(R"({"targetFps": 60})")}) {
        SCOPED_TRACE(builtIn.value_or("(no file)"));
        // Removes the file of the previous row, so that the row without a file really has none.
        std::filesystem::remove_all(builtIn_);
        if (builtIn) {
            WriteBuiltIn(*builtIn);
        }
        log_.Clear();

        const AppConfigProvider provider = Make();

        const AppConfig& config = provider.Config();
        EXPECT_TRUE(log_.Contains("Remote Configs> Failed to load config from Resource: ", LogLevel::Error));
        EXPECT_GT(config.TargetFps, 0);
        EXPECT_GT(config.RemoteConfigsFetchTimeoutInMilliseconds, 0U);
        EXPECT_GT(config.RemoteConfigsForceUpdateCheckInMinutes, 0);
        EXPECT_GT(config.ServerRemoteConfigsRequestIntervalInMinutes, 0);
        EXPECT_GT(config.RemoteConfigsCacheExpirationTimeInMinutes, 0);
        // The fallback values must not be saved: a copy on disk is preferred over the built-in
        // config and would win at the next start.
        EXPECT_FALSE(platform::device::FileSystem::FileExists(CopyPath()));
    }
}

TEST_F(AppConfigProviderTest, ACopyThatCannotBeWrittenIsLoggedAndTheConfigStillServes) {
    WriteBuiltIn(AppDocument(30));
    // A file where the folder of the copy belongs.
    std::ofstream(data_.Path() / "_remote_configs_temp") << "in the way";

    const AppConfigProvider provider = Make();

    EXPECT_EQ(provider.Config().TargetFps, 30);
    EXPECT_TRUE(log_.Contains("Remote Configs> Error while save temp app config: "));
    // A failed save is logged below error level, since the config itself was loaded.
    EXPECT_EQ(log_.Count(LogLevel::Error), 0U);
}

}  // namespace
}  // namespace tobrins::config
