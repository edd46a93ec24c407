/*
 * Starts the user-data containers on a real directory and checks what they hold, log and write
 * back. The tests share the fixture's state: the global container, the mode's container, the
 * saver, the captured log and the game clock. A typical test calls StartUp and FinishSceneStart,
 * changes a value or plants a file, then starts again over the same directory. Values are read
 * from the containers straight away, but ForceSave comes before a check of saved JSON, so that the
 * file holds the current state.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContainerTestSupport.h"
#include "platform/device/FileSystem.h"
#include "platform/log/LogLevel.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::userdata {
namespace {

using platform::device::FileSystem;
using platform::numeric::BigInteger;
using test_support::Now;

// The order matters, because the first test compares it with the order of the lookups. Spelling
// and capitals are compared as they stand, as in PiggyBank.json.
const std::vector<std::string> GlobalFiles = {
    "hard.json",
    "keys.json",
    "crowns.json",
    "noAds.json",
    "currentDay.json",
    "statistics.json",
    "mechanics.json",
    "gdpr.json",
    "firstEnter.json",
    "iap.json",
    "vipSubscribe.json",
    "dailyRewards.json",
    "abTests.json",
    "audioVibroData.json",
    "resources.json",
    "lettersData.json",
    "rotationData.json",
    "approveServiceData.json",
    "notifications.json",
    "blanceVersionData.json",
    "coolness.json",
    "shop.json",
    "cheats.json",
    "appleSignIn.json",
    "authorization.json",
    "progressHistory.json",
    "PiggyBank.json",
    "misc.json",
    "remoteActionsControl.json",
    "compass.json",
    "adventureData.json",
    "hammers.json",
    "dailyTasks.json",
};

// Looked for in the "Main" directory, after the global files. "shop.json" and "firstEnter.json"
// are in both lists, so only the full path tells the two records apart. The number of entries is
// used too, in the expected summary line.
const std::vector<std::string> ModeFiles = {
    "persistent.json",
    "tutorial.json",
    "resource.json",
    "chainPromotion.json",
    "delayedRewardsPromotion.json",
    "multiContentPromotion.json",
    "shop.json",
    "wheel.json",
    "miniGame.json",
    "promo.json",
    "mysteryBarrel.json",
    "chestHistory.json",
    "level.json",
    "firstEnter.json",
    "promoSegmentation.json",
    "genericHistory.json",
    "cones.json",
    "conesData.json",
    "giftData.json",
    "rubyPromotion.json",
};

class UserDataStartUpTest : public test_support::ContainerFixture {
protected:
    // The files the saver found missing, in the order it looked for them.
    std::vector<std::filesystem::path> MissingFilesInOrder() const {
        // Both strings must match the log text exactly. After a rewording there, nothing would be
        // collected and the order test would fail on an empty list.
        const std::string marker = "Debug> Save file in path ";
        const std::string tail = " doesnt exist";
        std::vector<std::filesystem::path> paths;
        for (const auto& message : log_.Messages()) {
            if (message.text.starts_with(marker) && message.text.ends_with(tail)) {
                // The path is what lies between the two strings. For "/d/hard.json" the message
                // has 50 characters, 25 of marker and 13 of tail, which leaves substr(25, 12).
                paths.emplace_back(
                    message.text.substr(marker.size(), message.text.size() - marker.size() - tail.size()));
            }
        }
        return paths;
    }

    const BigInteger& Coins() const { return mode_->SoftReadOnly().Value(); }
};

// Whole lists are compared, so an extra, repeated, missing or swapped lookup fails the test as
// well. A new record therefore needs its name at the right place in GlobalFiles or ModeFiles.
TEST_F(UserDataStartUpTest, FirstStartLooksForEveryRecordInItsDirectoryInTheFixedOrder) {
    StartUp();

    std::vector<std::filesystem::path> expected;
    for (const std::string& name : GlobalFiles) {
        expected.push_back(Root() / name);
    }
    for (const std::string& name : ModeFiles) {
        expected.push_back(Root() / "Main" / name);
    }
    EXPECT_EQ(MissingFilesInOrder(), expected);
    // Written by the start's first save, not by the loads.
    for (const std::filesystem::path& path : expected) {
        EXPECT_TRUE(FileSystem::FileExists(path)) << path;
    }
}

// A new player reads one line per record container for the records that start afresh, not a
// warning per file; a broken file is still an error of its own.
TEST_F(UserDataStartUpTest, FirstStartSaysOncePerContainerThatTheRecordsStartFromDefaults) {
    platform::log::DebugLog::SetEnabled(false);
    StartUp();
    std::size_t summaries = 0;
    for (const auto& message : log_.Messages()) {
        if (message.text.find("start from their defaults") != std::string::npos) {
            ++summaries;
            EXPECT_EQ(message.level, platform::log::LogLevel::Log) << message.text;
        }
        EXPECT_EQ(message.text.find("doesnt exist"), std::string::npos) << message.text;
    }
    EXPECT_EQ(summaries, 2U);  // the global records and the main game's
    // With the 20 names in ModeFiles this looks for "20 of 20 records have no saved file yet".
    EXPECT_TRUE(log_.Contains(std::to_string(ModeFiles.size()) + " of " + std::to_string(ModeFiles.size()) +
                              " records have no saved file yet"));
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Warning), 0U);

    FinishSceneStart();
    Write(Root() / "Main" / "level.json", "{broken");
    // Without this the summaries of the first start would still be in the log and the last check
    // would fail. The second start finds the other records saved, so it has nothing to summarise.
    log_.Clear();
    StartUp();
    EXPECT_TRUE(log_.Contains("level.json", platform::log::LogLevel::Error));
    EXPECT_FALSE(log_.Contains("start from their defaults"));
}

TEST_F(UserDataStartUpTest, AStartThatChangesNothingWritesNothing) {
    StartUp();
    FinishSceneStart();
    // Directories are included along with files, and only times are kept, without paths. Comparing
    // two results relies on the iterator giving an unchanged tree in the same order.
    const auto stamps = [this] {
        std::vector<std::filesystem::file_time_type> times;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Root())) {
            times.push_back(entry.last_write_time());
        }
        return times;
    };
    // Every record as the start leaves it, written once, and the run ended cleanly.
    StartUp();
    // Pending changes must be on disk before the times are taken, or their later write would look
    // like one made by the reload.
    global_->ForceSave();
    saver_.Checkpoint();
    const std::vector<std::filesystem::file_time_type> before = stamps();
    const std::size_t files = before.size();

    // New containers are only reloaded here, not put through StartUp, because a start counts
    // itself in LoginCount and so would have a change to save.
    MakeContainers();
    global_->Reload().GetResult();
    mode_->Reload().GetResult();
    global_->ForceSave();
    EXPECT_EQ(stamps(), before);
    EXPECT_EQ(stamps().size(), files);
}

TEST_F(UserDataStartUpTest, ABrokenFirstEnterRecordIsNoFirstStartWhenTheOtherRecordsWereRead) {
    StartUp();
    FinishSceneStart();
    // Any amount other than the starting 100 will do, so that a start wrongly taken for the first
    // one shows in the coins.
    mode_->SoftResource().SetValue(7777);
    mode_->ForceSave();
    // The two records are broken in different ways: the mode's is cut off inside a value, the
    // global one is an empty file.
    Write(MainFile("firstEnter.json"), R"({"IsFirstEnter":fal)");
    Write(Root() / "firstEnter.json", "");

    // A later clock and another version make a false first start visible: it would note Now + 3600
    // and "1.3.0" as the install.
    gameClock_ = Now + 3600;
    StartUp("1.3.0");

    EXPECT_EQ(Coins(), 7777);
    EXPECT_FALSE(mode_->FirstEnter().ReadOnly().IsFirstEnter());
    EXPECT_FALSE(global_->FirstEnterData().ReadOnly().IsFirstEnter());
    EXPECT_EQ(global_->Statistics().ReadOnly().AppInstallVersion, "1.2.3");
    // The date itself was lost with the broken file, so the check only rules out that the current
    // time was put in its place.
    EXPECT_NE(global_->FirstEnterData().ReadOnly().RegistrationDate(), Now + 3600);
    global_->ForceSave();
    mode_->ForceSave();
    EXPECT_EQ(ReadJson(MainFile("resource.json")).Find("soft")->Find("value")->AsInt64(), 7777);
    EXPECT_EQ(ReadJson(MainFile("firstEnter.json")).Find("IsFirstEnter")->AsBool(), false);

    // A mode never played before still starts as a first start.
    std::filesystem::remove_all(Root() / "Main");
    // The global files stay, so getting 100 coins again shows that the mode's own records decide
    // whether it is a first start.
    StartUp("1.3.0");
    EXPECT_EQ(Coins(), 100);
}

TEST_F(UserDataStartUpTest, FirstStartNotesTheInstallAndGivesTheModesStartingAmounts) {
    MakeContainers();
    int initialized = 0;
    // The subscription must exist before Initialize runs, which is why this test makes the
    // containers itself. The handler writes to a local variable and is disposed of once both
    // containers are initialized.
    auto subscription = global_->Initialized().Subscribe([&](platform::reactive::Unit) { ++initialized; });
    global_->Initialize().GetResult();
    mode_->Initialize().GetResult();
    subscription.Dispose();

    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(global_->FirstEnterData().ReadOnly().RegistrationDate(), Now);
    const StatisticsData& statistics = global_->Statistics().ReadOnly();
    EXPECT_EQ(statistics.AppInstallVersion, "1.2.3");
    EXPECT_EQ(statistics.LoginCount, 1);
    // Empty after a first start; the second start fills it, as the next test checks.
    EXPECT_TRUE(statistics.PreviousLoadedAnalytics.empty());
    ASSERT_EQ(statistics.VersionHistory.size(), 1u);
    EXPECT_TRUE(statistics.VersionHistory.contains("1.2.3"));
    EXPECT_TRUE(global_->IsValidMysteryPagesCount());

    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(mode_->ElixirReadOnly().Value(), 20);
    // The starting amount counts towards the cumulative figure as well as the balance.
    EXPECT_EQ(mode_->Resource().ReadOnly().ElixirsCummulative.Value(), 20);
    EXPECT_EQ(mode_->JettonReadOnly().Value(), 5);
    EXPECT_EQ(mode_->JettonsCountOfMainMode().Value(), 5);
    EXPECT_EQ(mode_->Wheel().ReadOnly().AdsCount, 3);
    // Only the global record notes the time of the first start; the mode's date stays 0.
    EXPECT_EQ(mode_->FirstEnter().ReadOnly().RegistrationDate(), 0);
    // Every configured card is there, locked.
    ASSERT_EQ(mode_->CardReadOnly().Cards().size(), 2u);
    EXPECT_EQ(mode_->CardReadOnly().Cards().at("A").Level, -1);

    // The starting amounts go out with the next save, into the mode's files.
    mode_->ForceSave();
    const platform::json::Value resources = ReadJson(MainFile("resource.json"));
    EXPECT_EQ(resources.Find("soft")->Find("value")->AsInt64(), 100);
    EXPECT_EQ(ReadJson(MainFile("wheel.json")).Find("AdsCount")->AsInt64(), 3);
}

TEST_F(UserDataStartUpTest, ASecondStartKeepsTheProgressAndCountsTheStart) {
    StartUp();
    FinishSceneStart();
    // Less than the starting 100, so granting the starting amounts a second time, by setting or
    // adding, would change it.
    mode_->SoftResource().SetValue(7);
    mode_->ForceSave();

    gameClock_ = Now + 3600;
    StartUp("1.3.0");

    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(mode_->Wheel().ReadOnly().AdsCount, 3);
    EXPECT_EQ(global_->FirstEnterData().ReadOnly().RegistrationDate(), Now);
    const StatisticsData& statistics = global_->Statistics().ReadOnly();
    EXPECT_EQ(statistics.LoginCount, 2);
    EXPECT_EQ(statistics.AppInstallVersion, "1.2.3");
    std::vector<std::string> versions;
    for (const auto& [version, seen] : statistics.VersionHistory) {
        versions.push_back(version);
    }
    EXPECT_EQ(versions, (std::vector<std::string>{"1.2.3", "1.3.0"}));

    // A player from before the list of analytics back ends was kept gets the usual four, by name.
    global_->ForceSave();
    const platform::json::Value saved = ReadJson(Root() / "statistics.json");
    const platform::json::Value* loaded = saved.Find("PreviousLoadedAnalytics");
    // These two are ASSERTs because the lines after them dereference the pointer and read index 3.
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->Items().size(), 4u);
    EXPECT_EQ((*loaded)[0].AsString(), "AppsFlyer");
    EXPECT_EQ((*loaded)[3].AsString(), "AppMetrica");
}

TEST_F(UserDataStartUpTest, AnUnreadableRecordDoesNotStopTheStartOrTheRecordsAfterIt) {
    // An empty file, valid JSON that is not an object, and JSON cut off inside a value.
    for (const char* broken : {"", "null", R"({"isTutorialDisabled":tru)"}) {
        SCOPED_TRACE(broken);
        // Clears the file set aside in the previous round, which would otherwise make the count of
        // broken files 2.
        std::filesystem::remove_all(Root() / "Main");
        // Marks the mode as played before, so the start keeps the 2 ads from wheel.json instead of
        // giving the usual 3. That record comes after tutorial.json in the load order, so it also
        // shows that loading went on.
        Write(MainFile("firstEnter.json"), R"({"IsFirstEnter":false,"RegistrationDate":0})");
        Write(MainFile("tutorial.json"), broken);
        Write(MainFile("wheel.json"), R"({"FreeCount":0,"AdsCount":2})");

        StartUp();

        EXPECT_FALSE(mode_->TutorialData().ReadOnly().IsTutorialDisabled);
        EXPECT_EQ(mode_->Wheel().ReadOnly().AdsCount, 2);
        // The broken file is kept aside.
        EXPECT_EQ(FileSystem::ListFiles(Root() / "Main", "broken").size(), 1U);
    }
}

TEST_F(UserDataStartUpTest, ARecordTheFileSystemCannotGiveStartsFromItsDefaultsAndTheLoadGoesOn) {
    // A directory where the file should be: it can be neither read nor replaced.
    ASSERT_TRUE(FileSystem::CreateDirectories(Root() / "statistics.json"));
    // noAds.json is looked for before statistics.json, the other two after it, so the checks cover
    // records on both sides of the failure.
    Write(Root() / "noAds.json", R"({"AdsDisabledEndTimeLocal":-1})");
    Write(Root() / "mechanics.json", "{}");
    Write(Root() / "audioVibroData.json", R"({"IsMusicEnabled":true})");

    StartUp();

    EXPECT_TRUE(log_.Contains("\"statistics.json\" could not be loaded", platform::log::LogLevel::Error));
    EXPECT_EQ(global_->Statistics().ReadOnly().TotalMysteryBookCount, -1);
    EXPECT_EQ(global_->NoAdsData().ReadOnly().AdsDisabledEndTimeLocal, -1);
    EXPECT_TRUE(global_->IsMusicEnabled());
    // The mode still gets its starting amount although a global record failed to load.
    EXPECT_EQ(Coins(), 100);
}

}  // namespace
}  // namespace tobrins::userdata
