/*
 * Checks the clock that turns local time into a day index, a week and a weekday, and the lock that
 * decides when daily tasks open. Tests set the configuration, build the services, place the fake
 * local time and then call the clock directly or send ticks, frames and level starts. The clock
 * compares the current day with the one stored in the record, moves the record on and announces
 * the new day and week. The unlock tests drive a second service that announces the opening once.
 */
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "meta/dailytasks/DailyTasksTestSupport.h"

namespace tobrins::meta::dailytasks {
namespace {

using testsupport::DailyTasksClockTest;
using testsupport::DailyTasksTestDay;
using userdata::DailyTaskItemData;
using userdata::DailyTaskState;
using userdata::DailyTaskType;

class DailyTaskClock : public DailyTasksClockTest {
protected:
    // Has to run after MakeServices, as the subscriptions belong to the clock that exists at that
    // moment.
    void Watch() {
        nextDayWatch_ =
            time->NextDay().Subscribe([this](const DailyTasksTime& value) { nextDays.push_back(value); });
        nextWeekWatch_ =
            time->NextWeek().Subscribe([this](const DailyTasksTime& value) { nextWeeks.push_back(value); });
    }
    // Writes the record directly, past the clock, so nothing is announced.
    void Store(std::int32_t day, std::int32_t week) {
        auto& data = record.ReadWrite();
        data.LastUpdateDay = day;
        data.CurrentWeek = week;
    }
    // The type is fixed, so a second call replaces the first task; tests use this to change its
    // state.
    void AddTask(DailyTaskState state, std::int32_t current) {
        DailyTaskItemData task;
        task.TaskType = DailyTaskType::MergeWorkers;
        task.TaskRequirementValue = 5;
        task.TaskCurrentValue = current;
        task.TaskState = state;
        record.ReadWrite().Tasks.insert_or_assign(task.TaskType, task);
    }

    std::vector<DailyTasksTime> nextDays;
    std::vector<DailyTasksTime> nextWeeks;

private:
    platform::reactive::Disposable nextDayWatch_;
    platform::reactive::Disposable nextWeekWatch_;
};

struct DayIndexCase {
    const char* name;
    std::int32_t startWeek;
    std::int32_t startDay;
    std::int64_t duration;
    std::int64_t cheatStartOffset;  // 0: none
    std::int64_t secondsFromStart;
    std::int32_t expectedDay;
};

// The index is the whole day lengths since the start plus the offset of the configured start,
// (week - 1) * 7 + (day - 1). Week 2, day 1 and one elapsed day give 7 + 0 + 1 = 8. Time before
// the start counts as zero elapsed, and a day length of zero must not be divided by.
TEST_F(DailyTaskClock, CountsWholeDaysFromTheStartInLocalTime) {
    const DayIndexCase cases[] = {
        {"at the start", 1, 1, 86400, 0, 0, 0},
        {"last second of the first day", 1, 1, 86400, 0, 86399, 0},
        {"local midnight begins the next", 1, 1, 86400, 0, 86400, 1},
        {"before the start counts as the start", 1, 1, 86400, 0, -5000, 0},
        {"a start in week 2 is seven days on", 2, 1, 86400, 0, 86400, 8},
        {"a start on day 3 is two days on", 1, 3, 86400, 0, 0, 2},
        {"start values below 1 count as 1", 0, -4, 86400, 0, 86400, 1},
        {"a day of no length never moves", 1, 1, 0, 0, 30 * 86400, 0},
        {"hour-long days", 1, 1, 3600, 0, 7200, 2},
        {"the stored start overrides the config", 1, 1, 86400, 3 * 86400, 4 * 86400, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parameters.DailyTasksStartWeek = c.startWeek;
        parameters.DailyTasksStartDay = c.startDay;
        parameters.DailyTasksDurationSeconds = c.duration;
        // A stored start of 0 means none. The row with an offset of three days reads the clock at
        // day four, so 4 - 3 = 1.
        record.ReadWrite().CheatStartTimeLocal =
            c.cheatStartOffset != 0 ? testsupport::DailyTasksTestStart + c.cheatStartOffset : 0;
        MakeServices();
        SetLocal(c.secondsFromStart);
        EXPECT_EQ(time->CurrentDay(), c.expectedDay);
    }
}

TEST_F(DailyTaskClock, DayBoundaryFollowsTheLocalZone) {
    MakeServices();
    // 23:59:59 in UTC+3 is 20:59:59 UTC; the tasks follow the player's own midnight.
    SetZoneOffset(std::chrono::hours(3));
    SetLocalDay(4, DailyTasksTestDay - 1);
    EXPECT_EQ(time->CurrentDay(), 4);
    nowUtc += 1;
    EXPECT_EQ(time->CurrentDay(), 5);
}

struct FirstUpdateCase {
    std::int32_t day;
    std::int32_t weeksInConfig;
    std::int32_t expectedWeek;
    bool expectedNextWeek;
};

// The week is day / 7, wrapped by the number of configured weeks, plus 1; the weekday is day % 7 +
// 1. Day 10 gives week 2, weekday 4. Day 21 with three weeks wraps to week 1, yet still announces
// a new week, so the announcement cannot depend on the week number having changed.
TEST_F(DailyTaskClock, FirstUpdateStoresTheDayAndTheCyclingWeek) {
    const FirstUpdateCase cases[] = {
        {3, 3, 1, false},  // inside the first seven days: no new week
        {10, 3, 2, true},  // 10 / 7 = 1, so the second week
        {21, 3, 1, true},  // 21 / 7 = 3 wraps round three weeks
        {10, 0, 2, true},  // without weeks the week counts on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        // A fresh record has no stored day, so each pass is a first update again.
        record.SetReadWrite({});
        config.clear();
        for (std::int32_t week = 1; week <= c.weeksInConfig; ++week) {
            // Indexing the map is enough to create an empty week; the statement has no other
            // purpose.
            config[week];
        }
        MakeServices();
        Watch();
        nextDays.clear();
        nextWeeks.clear();
        SetLocalDay(c.day, 600);

        time->UpdateTimeIfRequired();

        EXPECT_EQ(Data().LastUpdateDay, c.day);
        EXPECT_EQ(Data().CurrentWeek, c.expectedWeek);
        const DailyTasksTime expected{c.expectedWeek, c.day % 7 + 1};
        EXPECT_EQ(nextDays, std::vector<DailyTasksTime>{expected});
        EXPECT_EQ(nextWeeks.size(), c.expectedNextWeek ? 1U : 0U);
        EXPECT_TRUE(time->IsDayValid());
    }
}

TEST_F(DailyTaskClock, LaterDaysMoveOnAndAWeekBoundaryChoosesTheNextWeek) {
    MakeServices();
    Watch();
    Store(5, 1);
    SetLocalDay(6);
    time->UpdateTimeIfRequired();
    EXPECT_EQ(Data().LastUpdateDay, 6);
    EXPECT_EQ(Data().CurrentWeek, 1);
    // 6 % 7 + 1 = 7, the last day of the first week, so no week is announced yet.
    EXPECT_EQ(nextDays, (std::vector<DailyTasksTime>{{1, 7}}));
    EXPECT_TRUE(nextWeeks.empty());

    // Days away: from day 6 to day 16, the week of day 16 (16 / 7 = 2, the third).
    SetLocalDay(16, 100);
    time->UpdateTimeIfRequired();
    EXPECT_EQ(Data().LastUpdateDay, 16);
    EXPECT_EQ(Data().CurrentWeek, 3);
    // The skipped days are not announced one by one: the jump from 6 to 16 gives a single day and
    // a single week, and 16 % 7 + 1 = 3 is the weekday.
    EXPECT_EQ(nextWeeks, (std::vector<DailyTasksTime>{{3, 3}}));

    // The same day again changes nothing.
    time->UpdateTimeIfRequired();
    EXPECT_EQ(nextDays.size(), 2U);
}

// A reward that is earned but not collected must not be lost to the day change. While it waits,
// the stored day is over, so IsDayValid is false and the time left is zero instead of negative.
TEST_F(DailyTaskClock, CompletedTaskHoldsTheDayUntilItIsClaimed) {
    MakeServices();
    Watch();
    Store(5, 1);
    AddTask(DailyTaskState::Completed, 5);
    SetLocalDay(6, 10);

    time->UpdateTimeIfRequired();
    EXPECT_EQ(Data().LastUpdateDay, 5);
    EXPECT_TRUE(nextDays.empty());
    EXPECT_FALSE(time->IsDayValid());
    EXPECT_EQ(time->TimeUntilNextDay(), std::chrono::seconds(0));

    // Replaces the completed task with a collected one, which frees the clock to move on.
    AddTask(DailyTaskState::AllRewardsCollected, 5);
    time->UpdateTimeIfRequired();
    EXPECT_EQ(Data().LastUpdateDay, 6);
    EXPECT_EQ(nextDays.size(), 1U);
}

TEST_F(DailyTaskClock, ClockTurnedBackKeepsTheStoredDayAndItsProgress) {
    MakeServices();
    Watch();
    Store(5, 1);
    AddTask(DailyTaskState::Started, 3);
    // 02:00 on day 5, then the device moves ten hours west: 16:00 on day 4.
    SetLocalDay(5, 2 * 3600);
    SetZoneOffset(std::chrono::hours(-10));

    EXPECT_EQ(time->CurrentDay(), 4);
    time->UpdateTimeIfRequired();
    EXPECT_EQ(Data().LastUpdateDay, 5);
    EXPECT_EQ(Data().Tasks.at(DailyTaskType::MergeWorkers).TaskCurrentValue, 3);
    EXPECT_TRUE(nextDays.empty());
    // The stored day goes on: its tasks still count, and it ends at its own end.
    EXPECT_TRUE(time->IsDayValid());
    // From 16:00 on day 4 to the end of the stored day 5 is 8 + 24 = 32 hours.
    EXPECT_EQ(time->TimeUntilNextDay(), std::chrono::hours(32));

    // Once the local clock passes the stored day, the next day comes as usual.
    SetLocalDay(6, 1);
    time->UpdateTimeIfRequired();
    EXPECT_EQ(Data().LastUpdateDay, 6);
    EXPECT_EQ(nextDays.size(), 1U);
}

TEST_F(DailyTaskClock, ZoneMovedEastPastMidnightStartsTheNextDay) {
    MakeServices();
    Watch();
    Store(6, 1);
    SetLocalDay(6, 22 * 3600);
    time->UpdateTimeIfRequired();
    EXPECT_TRUE(nextDays.empty());

    // Three hours east: 01:00 on day 7, a new week.
    SetZoneOffset(std::chrono::hours(3));
    EXPECT_FALSE(time->IsDayValid());
    time->UpdateTimeIfRequired();
    EXPECT_EQ(Data().LastUpdateDay, 7);
    EXPECT_EQ(Data().CurrentWeek, 2);
    // Day 7 is 7 / 7 + 1 = week 2 and 7 % 7 + 1 = weekday 1.
    EXPECT_EQ(nextWeeks, (std::vector<DailyTasksTime>{{2, 1}}));
}

// Ticks reach the clock between Initialize and Dispose, but move the day only after
// SetActive(true). The two announcements are day 2 from Initialize and day 3 from the active tick.
TEST_F(DailyTaskClock, TicksMoveTheDayOnlyWhileActive) {
    MakeServices();
    Watch();
    SetLocalDay(2);
    // Initialising stores the day at once.
    time->Initialize();
    EXPECT_EQ(Data().LastUpdateDay, 2);

    SetLocalDay(3);
    Tick();
    EXPECT_EQ(Data().LastUpdateDay, 2);
    EXPECT_FALSE(time->IsDayValid());

    time->SetActive(true);
    Tick();
    EXPECT_EQ(Data().LastUpdateDay, 3);
    EXPECT_EQ(nextDays.size(), 2U);

    time->Dispose();
    SetLocalDay(4);
    Tick();
    EXPECT_EQ(Data().LastUpdateDay, 3);
}

// While locked, the time reads {0, 0}, which no open day can give because weeks and weekdays start
// at 1. The stored day stays at -1, its value in an untouched record.
TEST_F(DailyTaskClock, LockedFeatureStoresNoDay) {
    level = 0;
    MakeServices();
    Watch();
    SetLocalDay(9);
    time->Initialize();
    time->UpdateTimeIfRequired();

    EXPECT_EQ(time->DailyTasksTime(), (DailyTasksTime{0, 0}));
    EXPECT_EQ(Data().LastUpdateDay, -1);
    EXPECT_TRUE(nextDays.empty());
    EXPECT_FALSE(time->IsDayValid());
    time->Dispose();
}

TEST_F(DailyTaskClock, ReadingTheTimeStoresTheFirstDay) {
    MakeServices();
    SetLocalDay(8);
    // This getter also writes: it runs the first update if no day is stored. Day 8 gives 8 / 7 + 1
    // = week 2 and 8 % 7 + 1 = weekday 2.
    EXPECT_EQ(time->DailyTasksTime(), (DailyTasksTime{2, 2}));
    EXPECT_EQ(Data().LastUpdateDay, 8);
}

struct LockCase {
    const char* name;
    std::int32_t unlockLevel;
    std::int32_t level;  // 0-based
    std::int64_t secondsFromStart;
    bool cheatStartBeforeNow;
    bool expectedLocked;
};

// The level is 0-based and the unlock level is a 1-based number: index 1 is level 2, below 3 and
// locked, while index 2 is level 3 and open. The start time itself already counts as open. A
// stored start shifts the day index but not the lock.
TEST_F(DailyTaskClock, LockedBeforeTheStartTimeAndBelowTheUnlockLevel) {
    const LockCase cases[] = {
        {"default unlock level", 10000, 5000, 86400, false, true},
        {"level number below the unlock level", 3, 1, 86400, false, true},
        {"level number at the unlock level", 3, 2, 86400, false, false},
        {"before the start time", 3, 20, -1, false, true},
        {"the stored start does not open it", 3, 20, -1, true, true},
        {"at the start time", 3, 20, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parameters.DailyTasksUnlockLevel = c.unlockLevel;
        level = c.level;
        record.ReadWrite().CheatStartTimeLocal =
            c.cheatStartBeforeNow ? testsupport::DailyTasksTestStart - 86400 : 0;
        MakeServices();
        SetLocal(c.secondsFromStart);
        EXPECT_EQ(unlock->IsMechanicsLocked(), c.expectedLocked);
        EXPECT_EQ(unlock->IsTimeValid(), c.secondsFromStart >= 0);
    }
}

class DailyTaskUnlock : public DailyTaskClock {
protected:
    // Subscribes before Initialize so that an announcement made during it would be counted. Tests
    // set level and clock beforehand, since a feature already open at this point is not announced.
    void Start() {
        MakeServices();
        unlockedWatch_ = unlock->Unlocked().Subscribe([this] { ++unlocks; });
        unlock->Initialize();
    }
    int unlocks = 0;

private:
    platform::reactive::Disposable unlockedWatch_;
};

TEST_F(DailyTaskUnlock, StartTimeAheadUnlocksAtTheFirstTickPastItWithoutALevelStart) {
    // With a zone two hours ahead, comparing the start with UTC would still find it in the future
    // at local second 0, so the unlock below shows that local time is used.
    SetZoneOffset(std::chrono::hours(2));
    SetLocal(-30);
    Start();
    Tick();
    EXPECT_EQ(unlocks, 0);

    SetLocal(0);
    Tick();
    EXPECT_EQ(unlocks, 1);

    // Further ticks and level starts must not announce the opening again.
    Tick();
    levelStarted.OnNext(2);
    RunFrame();
    EXPECT_EQ(unlocks, 1);
    unlock->Dispose();
}

TEST_F(DailyTaskUnlock, LevelReachedUnlocksAtALevelStartOnceThePortalSequenceEnded) {
    level = 1;
    SetLocalDay(3);
    Start();
    Tick();
    levelStarted.OnNext(1);
    RunFrame();
    EXPECT_EQ(unlocks, 0);

    // The level is now sufficient, but the portal sequence holds the announcement back; it is
    // checked again on every frame until the sequence ends.
    level = 2;
    portalActive = true;
    levelStarted.OnNext(2);
    RunFrame();
    RunFrame();
    EXPECT_EQ(unlocks, 0);

    portalActive = false;
    RunFrame();
    EXPECT_EQ(unlocks, 1);

    levelStarted.OnNext(3);
    RunFrame();
    EXPECT_EQ(unlocks, 1);
    unlock->Dispose();
}

TEST_F(DailyTaskUnlock, AlreadyOpenAnnouncesNothing) {
    SetLocalDay(3);
    Start();
    EXPECT_FALSE(unlock->IsMechanicsLocked());
    levelStarted.OnNext(2);
    Tick();
    RunFrame();
    EXPECT_EQ(unlocks, 0);
    unlock->Dispose();
}

TEST_F(DailyTaskUnlock, DisposedWhileWaitingForThePortalNeverFires) {
    level = 2;
    // The start lies five seconds ahead, so the feature is still locked when the service starts
    // and an announcement is still due.
    SetLocal(-5);
    Start();
    SetLocalDay(1);
    portalActive = true;
    levelStarted.OnNext(2);
    // Disposing has to drop both the pending frame wait and the tick subscription; the frame and
    // the tick below try one each.
    unlock->Dispose();
    portalActive = false;
    RunFrame();
    Tick();
    EXPECT_EQ(unlocks, 0);
}

}  // namespace
}  // namespace tobrins::meta::dailytasks
