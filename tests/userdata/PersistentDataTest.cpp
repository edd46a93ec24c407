/*
 * Checks how the persistent record is created, saved and loaded. A new record takes its ID from
 * the device and its last visit time from a clock, while a loaded file replaces both with what it
 * holds. The tests go through UserDataProxy and the fixture's saver, except the last, which builds
 * records directly to see which clock they take. Texts are compared whole, so the order and
 * spelling of the keys matter.
 */
#include "userdata/PersistentData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ContainerTestSupport.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/Json.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::userdata {
namespace {

using platform::numeric::BigInteger;
using test_support::Now;

// Only the ID and the last visit time differ from plain defaults. The spelling of the keys is what
// saved files are matched by, so changing one here means that existing files lose that value on
// loading.
constexpr const char* NewRecordText =
    R"({"ID":"device-1","LastVisitTimeUtc":1700000000,"cashedInOfflineEvents":{"levels":[],"mysteryPages":[]},)"
    R"("lastLevelWithMisteryBook":0,"LastFreeWorkerSpawnUtc":0,"AdsIncomeEndTimeLocal":0,"IsRateUsShowed":false,)"
    R"("ChainPromotionShown":false,"ChainPromotionNextItemPresented":false,"IDFAShowedCount":0,)"
    R"("IsUserDataDamagedBySpaceEvent":false,"IsNextLevelLoadedAfterDamagedBySpaceEvent":false,)"
    R"("forceNextLevelLoading":false,"Version":0,"Level":0})";

class PersistentDataTest : public test_support::ContainerFixture {
protected:
    // Uses the global default settings explicitly, so that the text made here can be compared with
    // what a proxy loads and gives back.
    static std::string ToJson(const PersistentData& record) {
        return platform::json::ToJson(record, common::GlobalSerializerSettings::Default());
    }
};

TEST_F(PersistentDataTest, FirstStartWritesTheDeviceTheClockAndEveryDefaultInMainWithItsFirstSave) {
    UserDataProxy<PersistentData> proxy(saver_);
    proxy.LoadAsync().GetResult();
    // Loading without a file builds the record in memory only. This has to be checked before
    // ForceSave, which creates the file.
    EXPECT_FALSE(platform::device::FileSystem::Exists(MainFile("persistent.json")));
    proxy.ForceSave();

    EXPECT_EQ(Read(MainFile("persistent.json")), std::optional<std::string>(NewRecordText));
    EXPECT_EQ(proxy.ReadOnly().ID(), test_support::DeviceId);
    EXPECT_EQ(proxy.ReadOnly().LastVisitTimeUtc(), Now);
    EXPECT_EQ(proxy.ReadOnly().Level(), 0);
}

TEST_F(PersistentDataTest, EveryMemberSurvivesAWriteAndARead) {
    PersistentData record;
    record.ID = "first-device";
    record.LastVisitTimeUtc = 1'650'000'123;
    record.CashedInOfflineEvents.Levels = {3, 4};
    // The number has 40 digits, far beyond 64 bits, and must be kept to the last digit.
    record.CashedInOfflineEvents.MysteryPages = {
        BigInteger::Parse("1234567890123456789012345678901234567890")};
    // The key for this member is "lastLevelWithMisteryBook", so the name in the code and the one
    // in the file differ.
    record.LastLevelWithMisterypage = 6;
    record.LastFreeWorkerSpawnUtc = 1'650'000'000;
    record.AdsIncomeEndTimeLocal = 1'650'003'600;
    record.IsRateUsShowed = true;
    record.ChainPromotionShown = true;
    record.ChainPromotionNextItemPresented = true;
    record.IDFAShowedCount = 2;
    record.IsUserDataDamagedBySpaceEvent = true;
    record.IsNextLevelLoadedAfterDamagedBySpaceEvent = true;
    record.ForceNextLevelLoading = true;
    record.Level = 11;

    const std::string text = ToJson(record);
    // The number is written bare, without quotes. It is checked apart because the comparison below
    // would also pass if digits had already been lost in the first write.
    EXPECT_NE(text.find(R"("mysteryPages":[1234567890123456789012345678901234567890])"), std::string::npos)
        << text;

    Write(MainFile("persistent.json"), text);
    UserDataProxy<PersistentData> proxy(saver_);
    proxy.LoadAsync().GetResult();
    // The members were set to values other than their defaults, so one that was not read would
    // change this second text.
    EXPECT_EQ(ToJson(proxy.ReadOnly().Data()), text);
    // Counts the two levels, 3 and 4, and not the single mystery page.
    EXPECT_EQ(proxy.ReadOnly().CashedOfflineLevelsCount(), 2);
}

TEST_F(PersistentDataTest, AFileOfAnOlderVersionKeepsItsValuesAndDefaultsTheRest) {
    // Has neither a version nor the offline events, so loading must fill in whatever is absent.
    Write(MainFile("persistent.json"), R"({"ID":"other-device","LastVisitTimeUtc":5,"Level":4})");

    UserDataProxy<PersistentData> proxy(saver_);
    proxy.LoadAsync().GetResult();

    const PersistentData::ReadOnly& view = proxy.ReadOnly();
    // The ID and the time from the file win over the device and the clock that a new record would
    // take.
    EXPECT_EQ(view.ID(), "other-device");
    EXPECT_EQ(view.LastVisitTimeUtc(), 5);
    EXPECT_EQ(view.Level(), 4);
    EXPECT_FALSE(view.ForceNextLevelLoading());
    // With the whole offline events object absent, the view counts an empty list and gives 0.
    EXPECT_EQ(view.CashedOfflineLevelsCount(), 0);
}

TEST_F(PersistentDataTest, ARecordMadeBeforeTheClockIsSetTakesTheDeviceClock) {
    // Before its start-up synchronisation the game clock only counts the seconds since start.
    const struct {
        // A reading of 3 is far too small to be a date, so the device clock is taken, which stands
        // 100 seconds behind Now. That gap shows which of the two clocks was used.
        std::int64_t gameClock;
        std::int64_t expected;
    } cases[] = {
        {3, Now - 100},
        {Now, Now},
    };
    for (const auto& testCase : cases) {
        // Must be set before the record is built, because the time is taken during construction.
        gameClock_ = testCase.gameClock;
        EXPECT_EQ(PersistentData().LastVisitTimeUtc, testCase.expected) << testCase.gameClock;
    }
}

}  // namespace
}  // namespace tobrins::userdata
