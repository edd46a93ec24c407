/*
 * Checks where the game gets its build facts: the cloud build manifest, the service that logs it,
 * the code version document and the approve mode service. Files are written to a temporary
 * directory, apart from one test that loads the project's own content. Missing and broken input is
 * covered next to the good case, with log captures showing whether the problem was reported.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"
#include "startup/ApproveService.h"
#include "startup/BuildConfigService.h"
#include "startup/CloudBuildConfig.h"
#include "startup/CodeVersionConfig.h"

namespace tobrins::startup {
namespace {

using platform::device::FileSystem;
using platform::device::test_support::TemporaryDirectory;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// Values that aren't strings are turned into text: 417 reads as "417" and 12.5 as "12.5". A null
// value and an absent key read alike, so a caller can't tell them apart.
TEST(CloudBuildConfigTest, ParametersReadAsText) {
    const CloudBuildConfig config(std::optional<std::string>(
        R"({"scmCommitId":"9f1c2e","scmBranch":"release/2.4","buildStartTime":null,"buildNumber":417,
            "projectId":"","bundleId":"org.tobrins.game","engineVersion":12.5})"));
    ASSERT_TRUE(config.IsCloudBuild());
    struct Case {
        std::string key;
        std::string text;
    };
    // Each element names Case because a range-for over a braced list must be able to deduce one
    // element type. The trace adds the key to a failure message.
    for (const Case& c :
         {Case{"scmCommitId", "9f1c2e"}, Case{"scmBranch", "release/2.4"}, Case{"buildStartTime", ""},
          Case{"buildNumber", "417"}, Case{"engineVersion", "12.5"}, Case{"cloudBuildTargetName", ""},
          Case{"noSuchKey", ""}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(config.ReadParameter(c.key), c.text);
    }
    EXPECT_EQ(config.ScmCommitId(), "9f1c2e");
    EXPECT_EQ(config.BundleId(), "org.tobrins.game");
    EXPECT_EQ(config.BuildNumber(), "417");
}

TEST(CloudBuildConfigTest, NoManifestIsALocalBuild) {
    for (const CloudBuildConfig& config :
         {CloudBuildConfig(), CloudBuildConfig(std::optional<std::string>())}) {
        EXPECT_FALSE(config.IsCloudBuild());
        EXPECT_EQ(config.ScmCommitId(), "");
    }
    // Having a manifest is what makes a cloud build, not what it contains: one with no entries
    // still counts.
    EXPECT_TRUE(CloudBuildConfig(CloudBuildConfig::Manifest{}).IsCloudBuild());
}

// Covers JSON that is cut off and JSON whose root is an array instead of an object. Each bad text
// must log exactly one error, unlike an absent manifest, which is a normal local build.
TEST(CloudBuildConfigTest, ABrokenManifestIsLoggedAndTakenAsALocalBuild) {
    for (const char* text : {"{\"scmCommitId\":", "[\"scmCommitId\"]", ""}) {
        SCOPED_TRACE(text);
        ScopedLogCapture capture;
        const CloudBuildConfig config{std::optional<std::string>(text)};
        EXPECT_FALSE(config.IsCloudBuild());
        EXPECT_EQ(config.ScmBranch(), "");
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    }
}

TEST(BuildConfigServiceTest, WithoutAManifestEverythingIsEmptyAndNothingIsLogged) {
    TemporaryDirectory content;
    BuildConfigService service(content.Path());
    // Starts after the service is constructed, so only messages from Initialize are checked.
    ScopedLogCapture capture;

    service.Initialize();

    EXPECT_FALSE(service.IsCloudBuild());
    EXPECT_EQ(service.Commit(), "");
    EXPECT_EQ(service.Branch(), "");
    EXPECT_EQ(service.BuildStartTime(), "");
    EXPECT_TRUE(capture.Messages().empty());
}

TEST(BuildConfigServiceTest, ACloudBuildIsLoggedOnce) {
    TemporaryDirectory content;
    // Set-up uses ASSERT, since without the manifest on disk the checks below would be looking at
    // a local build.
    ASSERT_TRUE(FileSystem::CreateDirectories(content / "build"));
    ASSERT_TRUE(FileSystem::WriteAllText(
        content / BuildConfigService::kManifestPath,
        R"({"scmCommitId":"abc123","scmBranch":"main","buildStartTime":"2024-05-01"})"));
    BuildConfigService service(content.Path());
    ScopedLogCapture capture;

    service.Initialize();

    EXPECT_TRUE(service.IsCloudBuild());
    EXPECT_EQ(service.Commit(), "abc123");
    EXPECT_EQ(service.Branch(), "main");
    EXPECT_EQ(service.BuildStartTime(), "2024-05-01");
    // ASSERT, because the next lines index the first message and must not run on an empty list.
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_EQ(capture.Messages()[0].level, LogLevel::Log);
    EXPECT_EQ(capture.Messages()[0].text, "git\nCommit:abc123\nBranch:main\nBuild start time:2024-05-01");
}

// Reads the project's real content folder, so TOBRINS_SOURCE_DIR has to be defined by the build.
// Only the presence of a version is checked, so raising it doesn't break the test.
TEST(CodeVersionConfigTest, TheContentPackCarriesAVersion) {
    const CodeVersionConfig config = CodeVersionConfig::Load(std::string(TOBRINS_SOURCE_DIR) + "/content");
    EXPECT_FALSE(config.Version.empty());
}

TEST(CodeVersionConfigTest, AMissingOrBrokenDocumentGivesAnEmptyVersionWithAWarning) {
    TemporaryDirectory content;
    ASSERT_TRUE(FileSystem::CreateDirectories(content / "build"));
    {
        // Each stage has its own capture, so the warning for the missing file can't satisfy the
        // check for the broken one. At least one warning is asked for, which leaves the exact
        // number open.
        ScopedLogCapture capture;
        EXPECT_EQ(CodeVersionConfig::Load(content.Path()).Version, "");
        EXPECT_GE(capture.Count(LogLevel::Warning), 1u);
    }
    ASSERT_TRUE(FileSystem::WriteAllText(content / CodeVersionConfig::kAssetPath, R"({"Version": "1.2)"));
    {
        ScopedLogCapture capture;
        EXPECT_EQ(CodeVersionConfig::Load(content.Path()).Version, "");
        EXPECT_GE(capture.Count(LogLevel::Warning), 1u);
    }
    // The same path now holds a whole document and loads normally, so the earlier failures were
    // not remembered.
    ASSERT_TRUE(FileSystem::WriteAllText(content / CodeVersionConfig::kAssetPath, R"({"Version": "3.1.4"})"));
    EXPECT_EQ(CodeVersionConfig::Load(content.Path()).Version, "3.1.4");
}

// The tasks are inspected straight after the calls, with nothing run in between, so both must be
// finished when returned. The status is checked as well for Reload, as completion alone doesn't
// show success.
TEST(ApproveServiceTest, InitialiseAndReloadCompleteAtOnceAndLeaveTheModeOff) {
    ApproveService service;
    auto initialize = service.Initialize();
    EXPECT_TRUE(initialize.IsCompleted());
    auto reload = service.Reload();
    EXPECT_TRUE(reload.IsCompleted());
    EXPECT_EQ(reload.Status(), platform::task::TaskStatus::Succeeded);
    EXPECT_FALSE(service.IsInApproveMode());
}

}  // namespace
}  // namespace tobrins::startup
