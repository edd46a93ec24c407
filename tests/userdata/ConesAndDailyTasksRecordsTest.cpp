/*
 * Checks two saved records, the cones line with its history and the daily tasks, in their written
 * form and in the rules they apply. Most of the JSON checks compare exact text, so a renamed key,
 * a changed default or a different key order fails them. The round trips write that text to the
 * record's own file and load it back through a proxy. The rule tests fill a record directly, run
 * it through a table of rows, and measure time against the fixture's fixed now_.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "userdata/ConesUserData.h"
#include "userdata/DailyTasksData.h"

namespace tobrins::userdata {
namespace {

class ConesAndDailyTasksRecordsTest : public test_support::RecordFixture {
protected:
    // In seconds, the unit of now_ and of the timestamps in the records.
    static constexpr std::int64_t Minute = 60;
};

TEST_F(ConesAndDailyTasksRecordsTest, FreshFilesHoldEveryKeyWithItsDefault) {
    // Several keys differ from their member names: HasFirstConeOnField is written as "started" and
    // InfoShown as "introShown". Renaming a member must not change the key, or existing files
    // would lose the value.
    EXPECT_EQ(Text(ConesUserData{}),
              R"({"currentLine":{"line":"","endTimestamp":0,"claimedBase":[],"claimedPremium":[],)"
              R"("startFromEventEndId":"","timer":{"from":"","to":"","endFrom":0,"startTo":0},"premium":""},)"
              R"("history":[],"started":false,"wasFirstConeEventEnd":false,"lastConesStartEventID":"",)"
              R"("isCanSpawnCones":true})");
    // lastUpdateDays starts at -1 and not 0, so a record that was never updated can be told from
    // one updated on day 0.
    EXPECT_EQ(Text(DailyTasksData{}),
              R"({"dayTasks":{},"hammerRewardDay":0,"weekRewardClaimed":false,"lastUpdateDays":-1,)"
              R"("currentWeekIndex":0,"cheatStartTimeLocal":0,"introShown":false,"isMigrated":false})");
    // The task's type is written by name but its state as a number, so reordering the states would
    // change the meaning of saved files.
    EXPECT_EQ(Text(DailyTaskItemData{}),
              R"({"taskType":"GetWorkers","taskRequirementValue":0,"taskCurrentValue":0,"previousValue":0,)"
              R"("taskState":0,"hammerRewardAmount":0,"reward":null,"isFlipAnimationPlayed":false})");
    // The cones record belongs to the mode and lies under "Main", while the daily tasks lie in the
    // root.
    EXPECT_EQ(ConesUserData{}.FileName(), "conesData.json");
    EXPECT_EQ(ConesUserData{}.DirectoryPath(), Root() / "Main");
    EXPECT_EQ(DailyTasksData{}.FileName(), "dailyTasks.json");
    EXPECT_EQ(DailyTasksData{}.DirectoryPath(), Root());
}

TEST_F(ConesAndDailyTasksRecordsTest, TheConesLineAndItsHistorySurviveAWriteAndARead) {
    ConesUserData record;
    record.CurrentLine.Line = "4";
    // The expected text fixes the clock: now_ is 1700000000 and Day is 86400, so this becomes
    // 1700086400. The timer's endFrom, a day back, is 1699913600, and the history entry, two days
    // back, is 1699827200.
    record.CurrentLine.EndTimestamp = now_ + Day;
    record.CurrentLine.ClaimedBase = {1, 2};
    record.CurrentLine.ClaimedPremium = {1};
    record.CurrentLine.StartFromEventEndId = "Event54";
    record.CurrentLine.Timer = {"Event54", "Event55", now_ - Day, now_ + Day};
    record.CurrentLine.Premium = "premium_1";
    record.History = {{"3", now_ - 2 * Day, "Event53"}};
    record.HasFirstConeOnField = true;
    record.WasFirstConeEventEnd = true;
    record.LastConesStartEventID = "Event50";
    record.IsCanSpawnCones = false;

    const std::string text = Text(record);
    EXPECT_EQ(
        text,
        R"({"currentLine":{"line":"4","endTimestamp":1700086400,"claimedBase":[1,2],"claimedPremium":[1],)"
        R"("startFromEventEndId":"Event54","timer":{"from":"Event54","to":"Event55","endFrom":1699913600,)"
        R"("startTo":1700086400},"premium":"premium_1"},)"
        R"("history":[{"line":"3","endTimestamp":1699827200,"eventId":"Event53"}],)"
        R"("started":true,"wasFirstConeEventEnd":true,"lastConesStartEventID":"Event50",)"
        R"("isCanSpawnCones":false})");
    // Loading from the real path also proves that the file name and directory are those the record
    // reads.
    Write(Root() / "Main" / "conesData.json", text);
    EXPECT_EQ(Text(Load<ConesUserData>()->ReadOnly()), text);
    // An old history element without an event id.
    EXPECT_EQ(FromText<ConesUserData>(R"({"history":[{"line":"1","endTimestamp":5}]})").History.at(0).EventId,
              "Unknown");
}

TEST_F(ConesAndDailyTasksRecordsTest, TheLastLineIsTheOneThatEndedLastAndOfATieTheLaterOne) {
    // No history gives an empty line. With ends 100 and 100 the later element "b" wins; with 200
    // and 100 it is "a"; with 100, 300 and 200 it is "b", so the order in the list decides only a
    // tie.
    const struct {
        std::vector<ConesRewardsHistoryElement> history;
        const char* lastLine;
    } rows[] = {
        {{}, ""},
        {{{"a", 100, "e1"}, {"b", 100, "e2"}}, "b"},
        {{{"a", 200, "e1"}, {"b", 100, "e2"}}, "a"},
        {{{"a", 100, "e1"}, {"b", 300, "e2"}, {"c", 200, "e3"}}, "b"},
    };
    for (const auto& row : rows) {
        ConesUserData record;
        record.History = row.history;
        EXPECT_EQ(record.LastLine(), row.lastLine) << row.history.size();
    }
}

TEST_F(ConesAndDailyTasksRecordsTest, TheLineTimersCountAgainstTheGameClock) {
    const std::int64_t now = now_;
    // A line ends only once its end lies before now: at exactly now it still counts as active, one
    // second later it does not. Without a line nothing is active, even with a day left on the
    // timer.
    const struct {
        const char* line;
        std::int64_t end;
        bool timerEnded;
        bool activeNotEnded;
        std::int64_t warnAt;
        std::int64_t timeLeft;
    } rows[] = {
        {"4", now + 61 * Minute, false, true, now + 61 * Minute - 3600, 61 * Minute},
        {"4", now + 59 * Minute, false, true, 0, 59 * Minute},
        {"4", now + 60 * Minute, false, true, 0, 60 * Minute},
        {"4", now, false, true, 0, 0},
        {"4", now - 1, true, false, 0, 0},
        {"", now + Day, false, false, 0, Day},
        {"", 0, true, false, 0, 0},
    };
    for (const auto& row : rows) {
        ConesUserData record;
        record.CurrentLine.Line = row.line;
        record.CurrentLine.EndTimestamp = row.end;
        EXPECT_EQ(record.LineTimerEnded(), row.timerEnded) << row.line << " " << row.end - now;
        EXPECT_EQ(record.IsTimerEnded(), row.timerEnded) << row.line << " " << row.end - now;
        EXPECT_EQ(record.HasActiveNotEndedLine(), row.activeNotEnded) << row.line << " " << row.end - now;
        // The warning time is one hour before the end, but only if that is still ahead. With 61
        // minutes left it is now + 3660 - 3600, one minute from now; with exactly 60 minutes left
        // it would be now itself, and the result is 0.
        EXPECT_EQ(record.TimestampBeforeOneHourUntilEnd(), row.warnAt) << row.line << " " << row.end - now;
        // Time left stops at 0: an end one second ago gives 0, not -1.
        EXPECT_EQ(record.CurrentLine.TimeLeft(), row.timeLeft) << row.line << " " << row.end - now;
    }
}

TEST_F(ConesAndDailyTasksRecordsTest, ThePremiumTrackNeedsARunningLine) {
    // A premium id alone is not enough: with an empty line "premium_1" stays inactive, while a
    // line without premium is still an active line.
    const struct {
        const char* line;
        const char* premium;
        bool lineActive;
        bool premiumActive;
    } rows[] = {
        {"4", "premium_1", true, true},
        {"", "premium_1", false, false},
        {"4", "", true, false},
        {"", "", false, false},
    };
    for (const auto& row : rows) {
        ConesUserData record;
        record.CurrentLine.Line = row.line;
        record.CurrentLine.Premium = row.premium;
        EXPECT_EQ(record.HasActiveLine(), row.lineActive) << row.line << "/" << row.premium;
        EXPECT_EQ(record.CurrentLine.IsPremiumActive(), row.premiumActive) << row.line << "/" << row.premium;
    }
    ConesUserData preFinal;
    // This flag alone moves the record into the pre-final state; the rest keeps its defaults.
    preFinal.IsCanSpawnCones = false;
    EXPECT_TRUE(preFinal.IsPreFinalState());
    EXPECT_FALSE(ConesUserData{}.IsPreFinalState());
}

TEST_F(ConesAndDailyTasksRecordsTest, ProgressCompletesAStartedTaskAndLeavesACompletedOneAlone) {
    // The value replaces the old one and is not added: from 5, a value of 10 gives 10 and not 15.
    // At the requirement of 10 a started task completes, and 12 is kept without being cut to 10. A
    // completed task ignores both lower and higher values, whereas tasks with collected rewards
    // take the new value, even a lower one, and keep their state. A task in the zero state takes
    // 20 without completing.
    const struct {
        DailyTaskState state;
        std::int32_t current;
        std::int32_t value;
        DailyTaskState expectedState;
        std::int32_t expectedCurrent;
    } rows[] = {
        {DailyTaskState::Started, 0, 5, DailyTaskState::Started, 5},
        {DailyTaskState::Started, 5, 10, DailyTaskState::Completed, 10},
        {DailyTaskState::Started, 5, 12, DailyTaskState::Completed, 12},
        {DailyTaskState::Completed, 10, 3, DailyTaskState::Completed, 10},
        {DailyTaskState::Completed, 10, 20, DailyTaskState::Completed, 10},
        {DailyTaskState::OnlyStandardRewardCollected, 10, 20, DailyTaskState::OnlyStandardRewardCollected,
         20},
        {DailyTaskState::AllRewardsCollected, 10, 2, DailyTaskState::AllRewardsCollected, 2},
        {DailyTaskState{}, 0, 20, DailyTaskState{}, 20},
    };
    for (const auto& row : rows) {
        DailyTasksData record;
        // The reference points into the record's own map, so the checks below read what
        // UpdateCurrentValue changed.
        DailyTaskItemData& task = record.Tasks[DailyTaskType::MergeWorkers];
        task.TaskType = DailyTaskType::MergeWorkers;
        task.TaskRequirementValue = 10;
        task.TaskState = row.state;
        task.TaskCurrentValue = row.current;

        record.UpdateCurrentValue(DailyTaskType::MergeWorkers, row.value);
        // There is no task of this type, and the size check below shows that progress for it adds
        // none.
        record.UpdateCurrentValue(DailyTaskType::OpenChests, 100);

        EXPECT_EQ(task.TaskState, row.expectedState) << static_cast<int>(row.state) << " " << row.value;
        EXPECT_EQ(task.TaskCurrentValue, row.expectedCurrent)
            << static_cast<int>(row.state) << " " << row.value;
        EXPECT_EQ(record.Tasks.size(), 1u);
    }
}

TEST_F(ConesAndDailyTasksRecordsTest, TheDaysTasksSurviveAWriteAndAReadWithTheirTypesByName) {
    DailyTasksData record;
    // The writes through this reference are finished before the second task is inserted, so it
    // never has to outlast an insertion.
    DailyTaskItemData& merge = record.Tasks[DailyTaskType::MergeWorkers];
    merge.TaskType = DailyTaskType::MergeWorkers;
    merge.TaskRequirementValue = 10;
    merge.TaskCurrentValue = 10;
    merge.PreviousValue = 4;
    merge.TaskState = DailyTaskState::Completed;
    merge.HammerRewardAmount = 3;
    // Filled by position, in the order in which the keys appear in the expected text. The amount
    // is a text, "25", and the empty optionals are written as null.
    merge.Reward = config::ContentConfig{
        config::UniversalRewardType::Gem, std::nullopt, "25",        common::RarityType::Common,
        common::RareItemType::Undefined,  std::nullopt, std::nullopt};
    merge.IsFlipAnimationPlayed = true;
    DailyTaskItemData& obstacles = record.Tasks[DailyTaskType::BreakObstacles];
    obstacles.TaskType = DailyTaskType::BreakObstacles;
    obstacles.TaskState = DailyTaskState::Started;
    record.HammerRewardDay = 2;
    record.WeekRewardClaimed = true;
    record.LastUpdateDay = 15;
    record.CurrentWeek = 3;
    record.CheatStartTimeLocal = 1'699'000'000;
    record.InfoShown = true;
    record.IsMigrated = true;

    const std::string text = Text(record);
    // The type appears twice, as the map's key and inside the task. Completed is written as 2 and
    // Started as 1, and the tasks follow the order in which they were added.
    EXPECT_EQ(
        text,
        R"({"dayTasks":{"MergeWorkers":{"taskType":"MergeWorkers","taskRequirementValue":10,)"
        R"("taskCurrentValue":10,"previousValue":4,"taskState":2,"hammerRewardAmount":3,)"
        R"("reward":{"rewardType":"Gem","rewardId":null,"rewardAmount":"25","cardRarity":"Common",)"
        R"("scrollType":"Undefined","timePotionSlotId":null,"icon":null},"isFlipAnimationPlayed":true},)"
        R"("BreakObstacles":{"taskType":"BreakObstacles","taskRequirementValue":0,"taskCurrentValue":0,)"
        R"("previousValue":0,"taskState":1,"hammerRewardAmount":0,"reward":null,)"
        R"("isFlipAnimationPlayed":false}},"hammerRewardDay":2,"weekRewardClaimed":true,)"
        R"("lastUpdateDays":15,"currentWeekIndex":3,"cheatStartTimeLocal":1699000000,"introShown":true,)"
        R"("isMigrated":true})");
    Write(Root() / "dailyTasks.json", text);
    const auto proxy = Load<DailyTasksData>();
    EXPECT_TRUE(proxy->ReadOnly().Data() == record);
    // Only MergeWorkers is completed; BreakObstacles is merely started.
    EXPECT_TRUE(proxy->ReadOnly().HasCompletedTasks());

    // Once its rewards are collected the task no longer counts as completed, and the read-only
    // view shows this at once, without a save or a reload.
    proxy->ReadWrite().Tasks.at(DailyTaskType::MergeWorkers).TaskState = DailyTaskState::AllRewardsCollected;
    EXPECT_FALSE(proxy->ReadOnly().HasCompletedTasks());
}

}  // namespace
}  // namespace tobrins::userdata
