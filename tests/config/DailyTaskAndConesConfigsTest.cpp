/*
 * Tests the configs for daily tasks, hammer rewards and the cones reward lines, first on small
 * inline documents and then on the default content pack. The hammer reward tests share a fixture
 * that installs a recording error reporter, so a failing lookup can be checked by its exception,
 * its report and its log lines together. The reading tests show that one bad entry is logged and
 * dropped while the rest of the document survives. The last test checks rules across documents,
 * such as whether a week's tasks yield enough hammers for its final reward.
 */
#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PackDocumentSupport.h"
#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "config/ChestsConfig.h"
#include "config/ConesConfig.h"
#include "config/ConesPremiumConfig.h"
#include "config/DailyTaskCollectionConfig.h"
#include "config/DailyTasksConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config {
namespace {

namespace json = platform::json;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using test_support::ReadPackDocument;

using test_support::Read;

// Keeps a copy of each reported error, so a test can inspect it after the failing call has thrown.
class RecordingReporter final : public common::ErrorReporter {
public:
    void ReportError(common::ErrorData& error) override { reports.push_back(error); }
    std::vector<common::ErrorData> reports;
};

// The amount is ten times the hammers, as text: Reward(3) has Amount "30" and Hammers 3. The
// hammers alone therefore tell which reward a lookup returned.
HammersRewardConfig Reward(std::int32_t hammers) {
    HammersRewardConfig reward;
    reward.Amount = std::to_string(hammers * 10);
    reward.Hammers = hammers;
    return reward;
}

// Week 2 first with five rewards (hammers 1..5), week 4 with two, week 6 with none.
class HammerRewardsConfigTest : public ::testing::Test {
protected:
    HammerRewardsConfigTest() {
        rewards_[2] = {Reward(1), Reward(2), Reward(3), Reward(4), Reward(5)};
        rewards_[4] = {Reward(41), Reward(42)};
        // This creates the week with an empty list, which is not the same as a missing week:
        // lookups find week 6 and then fail on it, whereas an unlisted week falls back to the
        // first one.
        rewards_[6] = {};
        common::ErrorReporter::SetCurrent(&reporter_);
    }
    // The reporter is registered by address, so it must be unregistered here; the destructor body
    // runs before the member reporter_ is destroyed.
    ~HammerRewardsConfigTest() override { common::ErrorReporter::SetCurrent(nullptr); }

    // The hammers of the answer, or -1 when the call threw; the report must then carry the info.
    std::int32_t DayHammers(const HammerRewardsConfig& rewards, std::int32_t week, std::int32_t index,
                            const std::string& info) {
        // Turning the exception into -1 lets one table hold both successful and failing lookups.
        // No reward in the fixture has negative hammers, so -1 cannot be mistaken for an answer.
        try {
            return rewards.GetDayConfig(week, index).Hammers;
        } catch (const std::exception&) {
            ExpectOneReport(info);
            return -1;
        }
    }

    void ExpectOneReport(const std::string& info) {
        // A failed ASSERT leaves only this helper, not the calling test, and it also skips the
        // clear below, so leftover reports can make later checks in the same test fail too.
        ASSERT_EQ(reporter_.reports.size(), 1u);
        EXPECT_EQ(reporter_.reports[0].Group, "DailyTasksConfig");
        EXPECT_NE(reporter_.reports[0].Reason.find(info), std::string::npos) << reporter_.reports[0].Reason;
        // Clearing lets the next failing call in the same test again expect exactly one report.
        reporter_.reports.clear();
    }

    HammerRewardsConfig rewards_;
    RecordingReporter reporter_;
};

TEST_F(HammerRewardsConfigTest, DayRewardsWrapPastTheWeekAndFallBackToTheFirstWeek) {
    struct Case {
        std::int32_t week;
        std::int32_t index;
        std::int32_t hammers;  // -1: the call throws
        std::string_view error;
        std::string info;
    };
    // With five rewards in week 2, index 7 wraps to 7 % 5 = 2 and gives 3 hammers. Week 9 is
    // unlisted, so index 1 is read from week 2 and gives 2, but index 5 is not wrapped on that
    // fallback and throws. A negative index throws without an error in the log, and the empty week
    // 6 logs index 3 unchanged before it throws.
    const Case cases[] = {
        {2, 0, 1, "", ""},
        {2, 4, 5, "", ""},
        {2, 7, 3, "Hammer reward Invalid rewardIndex, weekId: 2, rewardIndex: 7, will be used index: 2", ""},
        {2, 5, 1, "will be used index: 0", ""},
        {4, 1, 42, "", ""},
        {9, 1, 2, "Hammer reward day con Not Found, weekId: 9, rewardIndex: 1", ""},
        {9, 5, -1, "day con Not Found", "weekId: 9 rewardIndex: 5"},
        {2, -1, -1, "", "weekId: 2 rewardIndex: -1"},
        {6, 3, -1, "will be used index: 3", "weekId: 6 rewardIndex: 3"},
    };
    for (const Case& test : cases) {
        ScopedLogCapture capture;
        EXPECT_EQ(DayHammers(rewards_, test.week, test.index, test.info), test.hammers)
            << test.week << "/" << test.index;
        // An empty error text means that no error may be logged at all, not that the log goes
        // unchecked.
        if (test.error.empty()) {
            EXPECT_EQ(capture.Count(LogLevel::Error), 0u) << test.week << "/" << test.index;
        } else {
            EXPECT_TRUE(capture.Contains(test.error, LogLevel::Error)) << test.week << "/" << test.index;
        }
    }
}

TEST_F(HammerRewardsConfigTest, WeekRewardsAreTheLastOfTheWeekOrOfTheFirstWeek) {
    // The reward for a whole week is the last in its list: 42 for week 4. Week 3 is unlisted and
    // takes the last of the first week, which is 5.
    EXPECT_EQ(rewards_.GetWeekConfig(4).Hammers, 42);
    {
        ScopedLogCapture capture;
        EXPECT_EQ(rewards_.GetWeekConfig(3).Hammers, 5);
        EXPECT_TRUE(capture.Contains("Hammer reward week config Not Found, weekId: 3", LogLevel::Error));
    }
    // An empty week does not fall back to the first week; only a missing one does.
    EXPECT_THROW(rewards_.GetWeekConfig(6), std::exception);
    ExpectOneReport("weekId: 6");
    // A config without weeks has no first week to fall back to, so both the week lookup and the
    // day lookup below throw and report.
    EXPECT_THROW(HammerRewardsConfig().GetWeekConfig(1), std::exception);
    ExpectOneReport("weekId: 1");
    EXPECT_EQ(DayHammers(HammerRewardsConfig(), 1, 0, "weekId: 1 rewardIndex: 0"), -1);

    // Counting neither falls back nor throws: an empty week and an unlisted one both give 0.
    EXPECT_EQ(rewards_.RewardsCount(2), 5);
    EXPECT_EQ(rewards_.RewardsCount(6), 0);
    EXPECT_EQ(rewards_.RewardsCount(3), 0);
}

TEST(DailyTasksConfigTest, TasksAndHammerRewardsReadAndEntriesWithoutAKindAreLeftOut) {
    ScopedLogCapture capture;
    // Only the first of the four entries is complete. The second has an unknown task type, the
    // third a reward without a type, and the fourth no reward at all; these three account for the
    // three errors expected below.
    const auto tasks = Read<DailyTaskCollectionConfig>(R"({"1": [
        {"dayId": 1, "taskType": "MergeWorkers", "taskRequirementValue": 10, "hammerRewardAmount": 2,
         "reward": {"rewardType": "Coin", "rewardAmount": "200"}},
        {"dayId": 1, "taskType": "FlyToTheMoon", "reward": {"rewardType": "Coin"}},
        {"dayId": 2, "taskType": 4, "reward": {"rewardAmount": "5"}},
        {"dayId": 2, "taskType": "EnterGame"}
    ]})");
    ASSERT_EQ(tasks.at(1).size(), 1u);
    const DailyTaskItemConfig& task = tasks.at(1)[0];
    EXPECT_EQ(task.Day, 1);
    EXPECT_EQ(task.TaskType, DailyTaskType::MergeWorkers);
    EXPECT_EQ(task.TaskValue, 10);
    EXPECT_EQ(task.HammerRewardAmount, 2);
    EXPECT_EQ(task.Reward.RewardType, UniversalRewardType::Coin);
    EXPECT_EQ(task.Reward.Amount, "200");
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(capture.Contains("DailyTasks> ", LogLevel::Error));

    const auto config = Read<DailyTasksConfig>(R"({"hammerRewards": {"3": [
        {"rewardType": "Chest", "rewardId": "iron_chest", "rewardAmount": "1", "hammers": 20},
        {"rewardAmount": "1", "hammers": 25}
    ]}})");
    // The second reward has no type and is dropped, so the week's last reward is the one with 20
    // hammers, not the one with 25.
    ASSERT_EQ(config.HammerRewards.RewardsCount(3), 1);
    EXPECT_EQ(config.HammerRewards.GetWeekConfig(3).Hammers, 20);
    EXPECT_EQ(config.HammerRewards.GetWeekConfig(3).RewardQueryId, "iron_chest");
}

TEST(ConesConfigTest, LinesKeepTheirOrderAndRewardsReadTheRewardLineKeys) {
    ScopedLogCapture capture;
    const auto cones = Read<ConesConfig>(R"({"conesMechanicStartLevel": 3, "conesMechanicEndLevel": 100,
        "conesRewardsLines": {
            "7": {"lineId": "7", "lineDuration": 604800, "formulaForConesIssue": "1 + entityLevel",
                  "minConesTimer": 60, "maxConesTimer": 180, "conesPremiumId": "p1",
                  "rewardsLine": {
                      "1": {"rewardType": "Gem", "rewardAmount": "10", "conesAmount": 10, "rewardNumber": 1},
                      "2": {"rewardAmount": "5", "conesAmount": 20, "rewardNumber": 2},
                      "3": {"rewardType": "Chest", "rewardId": "iron_chest", "conesAmount": 9000000000, "rewardNumber": 3}}},
            "2": {"lineId": "2"}
        }})");
    EXPECT_EQ(cones.StartLevel, 3);
    EXPECT_EQ(cones.EndLevel, 100);
    ASSERT_EQ(cones.Lines.size(), 2u);
    // The document's order is the order in which lines follow one another.
    EXPECT_EQ(cones.Lines.begin()->first, "7");
    const ConesLineOfAwards& line = cones.Lines.at("7");
    EXPECT_EQ(line.Id, "7");
    EXPECT_EQ(line.LineDuration, 604800);
    EXPECT_EQ(line.FormulaForConesIssue, "1 + entityLevel");
    EXPECT_EQ(line.MinTimer, 60);
    EXPECT_EQ(line.MaxTimer, 180);
    EXPECT_EQ(line.PremiumConfigId, "p1");
    // Dropping reward 2 does not renumber the others: they stay under keys 1 and 3.
    ASSERT_EQ(line.RewardsConfig.size(), 2u);
    EXPECT_EQ(line.RewardsConfig.at(1).Amount, "10");
    EXPECT_EQ(line.RewardsConfig.at(3).ConesAmount, 9'000'000'000);
    EXPECT_EQ(line.RewardsConfig.at(3).RewardQueryId, "iron_chest");
    EXPECT_FALSE(line.RewardsConfig.contains(2));
    EXPECT_TRUE(capture.Contains("Cones> ", LogLevel::Error));
    EXPECT_FALSE(cones.IsLogicWithPremium("7"));
    EXPECT_FALSE(cones.IsLogicWithPremium("unknown"));
}

TEST(ConesPremiumConfigTest, ModifiersMultiplyAsOneAndTheExtraShare) {
    const auto premium = Read<ConesPremiumConfig>(
        R"({"price": 4.99, "androidId": "com.tobrins.cones", "rewardsModifier": 0.5, "conesModifier": 0, "hardAmount": 100})");
    // The store id is read from the document's androidId key.
    EXPECT_EQ(premium.StoreID, "com.tobrins.cones");
    // The document gives the extra share, not the factor: 0.5 becomes 1 + 0.5 = 1.5, and 0 becomes
    // 1, which leaves the amount unchanged.
    EXPECT_FLOAT_EQ(premium.RewardsModifierForMultiply(), 1.5f);
    EXPECT_FLOAT_EQ(premium.ConesModifierForMultiply(), 1.0f);
    EXPECT_EQ(premium.HardAmount, 100);
}

TEST(DailyTaskAndConesPackTest, TheDefaultPackReadsAndHoldsTogether) {
    const auto tasks =
        ReadPackDocument<DailyTaskCollectionConfig>("1.0/global/DailyTaskCollectionConfig.json");
    const auto hammers = ReadPackDocument<DailyTasksConfig>("1.0/global/DailyTasksConfig.json");
    // Without this check an empty task document would pass, since the loop below would not run at
    // all.
    ASSERT_TRUE(tasks.contains(1));
    for (const auto& [week, list] : tasks) {
        // Sums the hammers of all the week's tasks. If they give 10 + 15 = 25, a last reward at 25
        // hammers can just be reached and one at 26 fails the test.
        std::int32_t hammersOfTheWeek = 0;
        for (const DailyTaskItemConfig& task : list) {
            EXPECT_GE(task.Day, 1) << week;
            EXPECT_LE(task.Day, 7) << week;
            EXPECT_GT(task.TaskValue, 0) << week;
            hammersOfTheWeek += task.HammerRewardAmount;
        }
        // The week's last hammer reward can be reached with the week's tasks.
        ASSERT_GT(hammers.HammerRewards.RewardsCount(week), 0) << week;
        EXPECT_LE(hammers.HammerRewards.GetWeekConfig(week).Hammers, hammersOfTheWeek) << week;
    }

    const auto cones = ReadPackDocument<ConesConfig>("1.0/global/ConesConfig.A.json");
    // Cones run in the main game only: a chest reward is paid from the main game's chests.
    const auto chests = ReadPackDocument<ChestsConfig>("1.0/main/ChestsConfig.json");
    EXPECT_LT(cones.StartLevel, cones.EndLevel);
    ASSERT_FALSE(cones.Lines.empty());
    for (const auto& [id, line] : cones.Lines) {
        EXPECT_EQ(line.Id, id);
        EXPECT_LE(line.MinTimer, line.MaxTimer) << id;
        // Reward numbers run 1..N and each key equals its number.
        std::int32_t expected = 1;
        // Starting at 0 makes the first reward need at least one cone, and each later one must
        // need strictly more than the one before, so two rewards never share a threshold. This
        // counter hides the outer config of the same name inside the loop.
        std::int64_t cones = 0;
        for (const auto& [number, reward] : line.RewardsConfig) {
            EXPECT_EQ(number, expected) << id;
            EXPECT_EQ(reward.RewardNumber, number) << id;
            EXPECT_GT(reward.ConesAmount, cones) << id << "/" << number;
            // Only chest rewards refer to another document; their id must be a key in the main
            // game's chests.
            if (reward.RewardType == UniversalRewardType::Chest) {
                EXPECT_TRUE(chests.contains(reward.RewardQueryId.value_or(""))) << id << "/" << number;
            }
            cones = reward.ConesAmount;
            ++expected;
        }
    }
}

}  // namespace
}  // namespace tobrins::config
