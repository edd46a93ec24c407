/*
 * Checks what the migration adds to the hidden magic points by writing an install version, item
 * levels and a balance straight into the records of a booted game, running the service over them
 * and reading the balance back as text. Both tests follow the order Prepare, Migrate, Points. The
 * records are the only state the helpers share, so Prepare has to come first whenever a known
 * starting point is needed.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "startup/roots/HiddenMagicPointsMigrationService.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/GlobalResourcesData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::startup {
namespace {

// The pack's points per level: rare items 5, 10, 15, 20, 25; legendary items 10, 20, 30, 40, 50.
class HiddenMagicPointsMigrationTest : public test_support::RootsFixture {
protected:
    // The helpers go through the project root's instance without a null check, so the boot must
    // come first; a failed assertion here keeps the test body from running.
    void SetUp() override {
        Boot();
        ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    }
    static state::GlobalUserDataContainer& Global() {
        return ProjectContext::Instance()->Records().GlobalUserDataContainer();
    }

    // An install of the version owning the two items at the levels given (-2: not in the records),
    // with the points given.
    static void Prepare(const std::string& installVersion, std::int32_t rareLevel,
                        std::int32_t legendaryLevel, std::int64_t points) {
        Global().Statistics().ReadWrite().AppInstallVersion = installVersion;
        userdata::GlobalResourcesData& resources = Global().GlobalResources().ReadWrite();
        // Items other than the chosen type are set to -1, which earns nothing, so the expected
        // sums depend on one rare and one legendary item.
        for (auto& [type, item] : resources.RareItems.Items()) {
            item.Level = type == common::RareItemType::WorkerLimit ? rareLevel : -1;
        }
        for (auto& [type, item] : resources.LegendaryItems.Items()) {
            item.Level = type == common::LegendaryItemType::GeneratorSpeed ? legendaryLevel : -1;
        }
        resources.HiddenMagicPoints.ResetWithRedraw(platform::numeric::BigInteger(points));
    }
    static std::string Points() {
        return Global().GlobalResources().ReadOnly().HiddenMagicPoints.Value().ToString();
    }
    static void Migrate() {
        // A new service for each run: whatever keeps a second run from paying again must come from
        // the records, not from the object.
        HiddenMagicPointsMigrationService service;
        ProjectContext& root = *ProjectContext::Instance();
        service
            .Initialize(std::make_shared<const MagicPointsMigrationInitialArguments>(
                root.Records().GlobalConfigContainer(), root.Records().GlobalUserDataContainer()))
            .GetResult();
    }
};

TEST_F(HiddenMagicPointsMigrationTest, AnOlderInstallGetsThePointsOfTheLevelsItOwns) {
    // Levels count from 0 and each one reached adds its points: rare 2 gives 5 + 10 + 15 = 30,
    // rare 1 with legendary 1 gives 15 + 30 = 45. "2.32" still counts as older, "2.32.0" does not.
    // A balance of 7 is left alone, and rare 9 gets the sum of all five levels, 75.
    const struct {
        const char* version;
        std::int32_t rareLevel;
        std::int32_t legendaryLevel;
        std::int64_t points;
        const char* expected;
    } cases[] = {
        {"2.31.9", 2, -1, 0, "30"},
        {"2.31.9", 0, -1, 0, "5"},
        {"2.31.9", -1, -1, 0, "0"},
        {"2.31.9", 1, 1, 0, "45"},
        {"2.32", 1, -1, 0, "15"},
        {"2.32.0", 2, 1, 0, "0"},
        {"2.40.1", 2, 1, 0, "0"},
        {"2.31.9", 2, 1, 7, "7"},
        // Past the five configured levels: counted at the last one, with an error line.
        {"2.31.9", 9, -1, 0, "75"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " rare " << c.rareLevel << " legendary "
                                        << c.legendaryLevel << " points " << c.points);
        // The rows share one booted game, so version, levels and points are all rewritten to keep
        // a row from inheriting the last result.
        Prepare(c.version, c.rareLevel, c.legendaryLevel, c.points);
        Migrate();
        EXPECT_EQ(Points(), c.expected);
    }
    EXPECT_TRUE(log_.Contains("past its 5 configured levels", platform::log::LogLevel::Error));
}

TEST_F(HiddenMagicPointsMigrationTest, ASecondRunAddsNothingAndNoArgumentsDoNothing) {
    Prepare("2.31.9", 2, 1, 0);
    Migrate();
    EXPECT_EQ(Points(), "60");
    // The balance is now 60 (rare 30, legendary 30); paying again would make it 120.
    Migrate();
    EXPECT_EQ(Points(), "60");

    // Back to a balance of 0, from which a real run would reach 60, so the 0 below shows that null
    // arguments ended the call without paying.
    Prepare("2.31.9", 2, 1, 0);
    HiddenMagicPointsMigrationService().Initialize(nullptr).GetResult();
    EXPECT_EQ(Points(), "0");
}

}  // namespace
}  // namespace tobrins::startup
