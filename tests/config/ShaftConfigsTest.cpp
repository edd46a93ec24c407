/*
 * Checks two shaft configs read from JSON: the lookup of bonus levels by game level and shaft, and
 * the automation requirements by shaft. A bonus lookup that misses falls back to another level and
 * reports it, either to the current ErrorReporter or, when there is none, to the log.
 * RecordingReporter catches those reports for the tests. In the requirements, entries with an
 * unusable rarity are skipped with an error while the rest of their list is kept.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "config/ShaftBonusLevelsConfig.h"
#include "field/ShaftAutomateRequirementsConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config::shaftconfigstest {

using field::ShaftAutomateRequirementConfig;
using field::ShaftAutomateRequirementsConfig;

using common::ShaftType;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// Installs itself as the current reporter for as long as it lives and clears the slot afterwards,
// without restoring an earlier one. Two of them must therefore not overlap, and tests that run
// later find no reporter set.
class RecordingReporter final : public common::ErrorReporter {
public:
    RecordingReporter() { common::ErrorReporter::SetCurrent(this); }
    ~RecordingReporter() override { common::ErrorReporter::SetCurrent(nullptr); }

    // Keeps a copy, so the report can be examined after the lookup has returned.
    void ReportError(common::ErrorData& error) override { reports.push_back(error); }

    std::vector<common::ErrorData> reports;
};

// Level 3 knows only the first shaft; level 5 the first and the second.
ShaftBonusLevelsConfig BonusLevels() {
    const std::optional<ShaftBonusLevelsConfig> config =
        platform::json::FromJson<ShaftBonusLevelsConfig>(R"j({
        "elixirRewardFormula": "bi(10)",
        "levels": {
            "3": {"First": [{"level": 10, "bonus": 1}]},
            "5": {"First": [{"level": 20, "bonus": 2}], "Second": [{"level": 30, "bonus": 3}, {"level": 60, "bonus": 4}]}
        }})j");
    // If the text cannot be read, the tests get an empty config and fail on their expectations
    // instead of dereferencing an empty optional.
    return config ? *config : ShaftBonusLevelsConfig{};
}

// One lookup and its outcome: shaftLevels lists the Level of each bonus expected in order, and
// reported tells whether the fallback was announced.
struct BonusCase {
    std::int32_t level;
    ShaftType shaft;
    bool found;
    std::vector<std::int32_t> shaftLevels;
    bool reported;
};

// Level 4 is not configured, so the search goes through the levels from the lowest: the first
// shaft gets 10 from level 3, while the second is unknown there and gets 30 and 60 from level 5.
// Level 3 exists but lacks the second shaft, which counts as a miss too. No level knows the third
// shaft, so the result is false and the list is emptied, yet the miss is still reported.
TEST(ShaftBonusLevelsConfigTest, AMissingLevelFallsBackToTheFirstLevelThatKnowsTheShaftAfterAReport) {
    const BonusCase cases[] = {
        {5, ShaftType::Second, true, {30, 60}, false}, {3, ShaftType::First, true, {10}, false},
        {4, ShaftType::Second, true, {30, 60}, true},  {4, ShaftType::First, true, {10}, true},
        {3, ShaftType::Second, true, {30, 60}, true},  {4, ShaftType::Third, false, {}, true},
    };
    const ShaftBonusLevelsConfig config = BonusLevels();
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " shaft " << static_cast<int>(c.shaft));
        // A new reporter for each case keeps the report counts apart.
        RecordingReporter reporter;
        std::vector<ShaftBonusLevelConfig> configs{{99, 99}};  // whatever was there is replaced
        EXPECT_EQ(config.TryGetShaftBonusLevelConfigs(c.level, c.shaft, configs), c.found);
        std::vector<std::int32_t> shaftLevels;
        for (const ShaftBonusLevelConfig& bonus : configs) {
            shaftLevels.push_back(bonus.Level);
        }
        EXPECT_EQ(shaftLevels, c.shaftLevels);
        // Stops the test here on a wrong count, since reports[0] is read below.
        ASSERT_EQ(reporter.reports.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(reporter.reports[0].Group, "ShaftBonusLevelConfig");
            EXPECT_EQ(reporter.reports[0].Reason, "Has No shaft bonus level Configs for current gameLevel: " +
                                                      std::to_string(c.level) + " and shaftType " +
                                                      (c.shaft == ShaftType::First    ? "First"
                                                       : c.shaft == ShaftType::Second ? "Second"
                                                                                      : "Third") +
                                                      "! Returning first matching configs for shaftType");
        }
    }
}

TEST(ShaftBonusLevelsConfigTest, WithoutAnErrorChannelTheReportGoesToTheLog) {
    ScopedLogCapture log;
    std::vector<ShaftBonusLevelConfig> configs;
    // Level 1 is not configured either, so the lookup succeeds through level 3 and the fallback is
    // announced. With no reporter installed, the group name becomes the prefix of the log line.
    EXPECT_TRUE(BonusLevels().TryGetShaftBonusLevelConfigs(1, ShaftType::First, configs));
    EXPECT_TRUE(log.Contains(
        "ShaftBonusLevelConfig> Has No shaft bonus level Configs for current gameLevel: 1", LogLevel::Error));
}

// A rarity may be given by name or by number, as 1 is read as Uncommon. An absent, unknown or
// out-of-range one drops only its own entry: the first shaft keeps one of two, the second one of
// three.
TEST(ShaftAutomateRequirementsConfigTest, ARequirementWithoutAKnownRarityIsLeftOut) {
    ScopedLogCapture log;
    const std::optional<ShaftAutomateRequirementsConfig> config =
        platform::json::FromJson<ShaftAutomateRequirementsConfig>(R"({
            "First": [{"rarity": "Rare", "level": 3}, {"level": 5}],
            "Second": [{"rarity": "Mythical", "level": 2}, {"rarity": "Golden", "level": 4}, {"rarity": 9, "level": 1}],
            "Third": [{"rarity": 1, "level": 2}]})");
    ASSERT_TRUE(config.has_value());
    ASSERT_EQ(config->at(ShaftType::First).size(), 1u);
    EXPECT_EQ(config->at(ShaftType::First)[0], (ShaftAutomateRequirementConfig{common::RarityType::Rare, 3}));
    ASSERT_EQ(config->at(ShaftType::Second).size(), 1u);
    EXPECT_EQ(config->at(ShaftType::Second)[0].Rarity, common::RarityType::Mythical);
    ASSERT_EQ(config->at(ShaftType::Third).size(), 1u);
    EXPECT_EQ(config->at(ShaftType::Third)[0].Rarity, common::RarityType::Uncommon);
    // One error for each dropped entry: the one without a rarity, "Golden" and 9.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    // The path and the entry number count from zero, so Entry 1 is the second in the list.
    EXPECT_TRUE(log.Contains(
        "ShaftAutomate> $.First[1]: Entry 1 of a list of ShaftAutomateRequirementConfig cannot be read and "
        "is skipped: it has no \"rarity\"",
        LogLevel::Error));
    EXPECT_TRUE(log.Contains("its \"rarity\" \"Golden\" is no RarityType", LogLevel::Error));
    EXPECT_TRUE(log.Contains("its \"rarity\" 9 is no RarityType", LogLevel::Error));
}

}  // namespace tobrins::config::shaftconfigstest
