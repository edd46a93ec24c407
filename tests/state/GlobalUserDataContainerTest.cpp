/*
 * Checks the container of the player's global records: what initializing corrects in stored
 * values, what a reload leaves alone, which records a save takes, and how records are looked up.
 * The tests write JSON files under the root directory, let the container read them, and then look
 * at the records, at the saver's buffered paths or at the written files. Tests concerned with
 * saving or reloading call ForceSave right after initializing, so that changes made during
 * start-up are out of the way.
 */
#include "state/GlobalUserDataContainer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ads/NoAdsService.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/TimeZone.h"
#include "state/PermanentNoAdsEnd.h"
#include "userdata/ContainerTestSupport.h"

namespace tobrins::userdata {
namespace {

using test_support::Now;

using state::test_support::kPermanentNoAdsEndUtc;

class GlobalUserDataContainerTest : public test_support::ContainerFixture {
protected:
    // Files meant for the first load must be written before this call. The result is taken at
    // once, with no frames run, so a failed load throws here.
    void InitializeGlobal() {
        MakeContainers();
        global_->Initialize().GetResult();
    }
};

TEST_F(GlobalUserDataContainerTest, APermanentNoAdsEndIsMidnightOfTheYear2040OnTheDevicesClock) {
    EXPECT_EQ(ads::NoAdsService::PermanentNoAdsEndTime(), kPermanentNoAdsEndUtc);
    const platform::time::FixedOffsetTimeZone berlin(std::chrono::hours(1));
    // The current zone is a global pointer, here to a local object, so it must be set back before
    // the test ends. The checks are expectations, not assertions, so a failed one still reaches
    // that line.
    platform::time::TimeZone::SetCurrent(&berlin);
    // One hour east of UTC, midnight comes 3600 seconds earlier in UTC.
    EXPECT_EQ(ads::NoAdsService::PermanentNoAdsEndTime(), kPermanentNoAdsEndUtc - 3600);
    platform::time::TimeZone::SetCurrent(&zone_);
}

TEST_F(GlobalUserDataContainerTest, AnyPositiveNoAdsEndMeansNoAdsForGood) {
    // Zero and negative values stay as stored. A positive end before the permanent one is raised
    // to it, so even 1 becomes permanent, while a later end is kept.
    const struct {
        std::int64_t stored;
        std::int64_t expected;
    } cases[] = {
        {0, 0},
        {-5, -5},
        {1, kPermanentNoAdsEndUtc},
        {kPermanentNoAdsEndUtc - 1, kPermanentNoAdsEndUtc},
        {kPermanentNoAdsEndUtc, kPermanentNoAdsEndUtc},
        {kPermanentNoAdsEndUtc + 10, kPermanentNoAdsEndUtc + 10},
    };
    for (const auto& testCase : cases) {
        // Doubled braces are literal ones in fmt, so a stored 1 gives
        // {"AdsDisabledEndTimeLocal":1}.
        Write(Root() / "noAds.json", fmt::format(R"({{"AdsDisabledEndTimeLocal":{}}})", testCase.stored));
        InitializeGlobal();
        EXPECT_EQ(global_->NoAdsData().ReadOnly().AdsDisabledEndTimeLocal, testCase.expected)
            << testCase.stored;
    }
}

TEST_F(GlobalUserDataContainerTest, MysteryPageMilestonesCountOnlyWhileTheTotalsAgree) {
    // A recorded count of -1 agrees with either lifetime value. A recorded 4 agrees only with a
    // lifetime of 5, one more than itself; both 4 and 6 are refused.
    const struct {
        const char* recorded;
        const char* lifetime;
        bool valid;
    } cases[] = {
        {"-1", "0", true}, {"-1", "12", true}, {"4", "5", true}, {"4", "4", false}, {"4", "6", false},
    };
    for (const auto& testCase : cases) {
        // The two totals live in different files, so both are written anew for each case.
        Write(Root() / "statistics.json",
              fmt::format(R"({{"TotalMysteryBookCount":{}}})", testCase.recorded));
        Write(Root() / "resources.json",
              fmt::format(R"({{"mysteryPages":{{"lifetimeValue":{}}}}})", testCase.lifetime));
        InitializeGlobal();
        EXPECT_EQ(global_->IsValidMysteryPagesCount(), testCase.valid)
            << testCase.recorded << " " << testCase.lifetime;
    }
}

TEST_F(GlobalUserDataContainerTest, AReloadReadsAnotherProgressWithoutTheStartUpBookkeeping) {
    InitializeGlobal();
    global_->ForceSave();
    int initialized = 0;
    // Subscribed after the first initializing, so the counter would only see an announcement made
    // by the reload. None is expected.
    auto subscription = global_->Initialized().Subscribe([&](platform::reactive::Unit) { ++initialized; });
    // A reload puts a new record in place of this one, so the address is only compared later and
    // never read through.
    const StatisticsData* before = &global_->Statistics().ReadOnly();

    // Another progress was chosen and written over the files.
    Write(Root() / "statistics.json", R"({"LoginCount":40,"appInstallVersion":"1.0.0"})");
    Write(Root() / "firstEnter.json", R"({"IsFirstEnter":true,"RegistrationDate":123})");
    global_->Reload().GetResult();
    subscription.Dispose();

    const StatisticsData& statistics = global_->Statistics().ReadOnly();
    EXPECT_NE(&statistics, before);
    // The values are just those in the files: the login count isn't raised, and the registration
    // date stays 123 although IsFirstEnter is true.
    EXPECT_EQ(statistics.LoginCount, 40);
    EXPECT_EQ(statistics.AppInstallVersion, "1.0.0");
    EXPECT_EQ(global_->FirstEnterData().ReadOnly().RegistrationDate(), 123);
    EXPECT_EQ(initialized, 0);
    // The new first-enter record is saved into the global directory again, not a mode's.
    EXPECT_EQ(global_->FirstEnterData().ReadOnly().Data().DirectoryPath(), Root());
}

TEST_F(GlobalUserDataContainerTest, ASaveRequestIsAnnouncedFirstAndTakesOnlyMarkedRecordsInTheirOrder) {
    InitializeGlobal();
    global_->ForceSave();
    // Notes the size of the saver's buffer at the moment of the announcement. Zero means listeners
    // are told before any record is taken.
    std::vector<std::size_t> bufferedWhenAnnounced;
    auto subscription = global_->BeforeSaveStream().Subscribe(
        [&](platform::reactive::Unit) { bufferedWhenAnnounced.push_back(saver_.BufferedPaths().size()); });

    // Marked in the opposite order to the expected paths, which shows that the container's own
    // order decides and not the order of marking.
    global_->DailyTasksData().ForceIsDirty();
    global_->HardResource().ForceIsDirty();
    global_->RequestSave();
    subscription.Dispose();

    EXPECT_EQ(bufferedWhenAnnounced, (std::vector<std::size_t>{0}));
    EXPECT_EQ(saver_.BufferedPaths(),
              (std::vector<std::filesystem::path>{Root() / "hard.json", Root() / "dailyTasks.json"}));
}

TEST_F(GlobalUserDataContainerTest, SoundSwitchesAreWrittenWithTheNextSave) {
    InitializeGlobal();
    global_->ForceSave();
    EXPECT_FALSE(global_->IsMusicEnabled());
    EXPECT_TRUE(global_->IsVibrationEnabled());

    global_->SetIsMusicEnabled(true);
    global_->SetIsVibrationEnabled(false);
    // No save is requested in between: once the switches are set, writing the saver's buffer is
    // enough to bring them to the file.
    saver_.SaveBuffer();

    const platform::json::Value saved = ReadJson(Root() / "audioVibroData.json");
    EXPECT_TRUE(saved.Find("IsMusicEnabled")->AsBool());
    // Sound was never touched and keeps its default, so the music switch doesn't carry it along.
    EXPECT_TRUE(saved.Find("IsSoundEnabled")->AsBool());
    EXPECT_FALSE(saved.Find("IsVibrationEnabled")->AsBool());
}

TEST_F(GlobalUserDataContainerTest, RecordsAreFoundByTypeAndBalanceVersionsByMode) {
    Write(
        Root() / "blanceVersionData.json",
        R"({"CurrentEventBalanceVersion":{"CurrentVersion":"2.1.0"},"CurrentMainBalanceVersion":{"CurrentVersion":"2.13.0"}})");
    InitializeGlobal();

    std::shared_ptr<StatisticsData> statistics;
    ASSERT_TRUE(global_->TryGetData(statistics));
    // The same object that the container uses, not a copy.
    EXPECT_EQ(statistics.get(), &global_->Statistics().ReadOnly());
    // The container has no record of this type: the lookup returns false and leaves the pointer
    // null.
    std::shared_ptr<PersistentData> persistent;
    EXPECT_FALSE(global_->TryGetData(persistent));
    EXPECT_EQ(persistent, nullptr);

    EXPECT_EQ(global_->GetCurrentCoreBalanceVersion(), "2.13.0");
    EXPECT_EQ(global_->GetCurrentEventBalanceVersion(), "2.1.0");
}

}  // namespace
}  // namespace tobrins::userdata
