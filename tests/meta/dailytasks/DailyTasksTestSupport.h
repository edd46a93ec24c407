/*
 * Puts the time, time zone, frame loop and user record under a test's control and builds the clock
 * and unlock services over them. The fixture's constructor installs process-wide sources for time
 * and frames, and its destructor clears them once the services are gone. A test adjusts the
 * fields, calls MakeServices, and then drives time in separate steps: SetLocal or SetLocalDay
 * moves the clock, Tick announces a second, and RunFrame lets waiting work continue.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "config/ContentConfig.h"
#include "config/DailyTaskCollectionConfig.h"
#include "config/DailyTaskItemConfig.h"
#include "config/ParametersConfig.h"
#include "meta/dailytasks/DailyTasksTimeService.h"
#include "meta/dailytasks/DailyTasksUnlockService.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/FrameClock.h"
#include "platform/time/TimeZone.h"
#include "ui/MemoryRecordProxy.h"
#include "userdata/DailyTasksData.h"

namespace tobrins::meta::dailytasks::testsupport {

// 01.01.2024 0:00:00 as the configs write it, in Unix seconds of that wall time.
inline constexpr std::int64_t DailyTasksTestStart = 1704067200;
inline constexpr std::int64_t DailyTasksTestDay = 86400;

// The day counts from 1, as in the configs, while SetLocalDay counts from 0. The reward amount is
// always the text "100"; just its kind can be chosen.
inline config::DailyTaskItemConfig DailyTaskItem(
    std::int32_t day, userdata::DailyTaskType type, std::int32_t requirement, std::int32_t hammers,
    config::UniversalRewardType rewardType = config::UniversalRewardType::Coin) {
    config::DailyTaskItemConfig item;
    item.Day = day;
    item.TaskType = type;
    item.TaskValue = requirement;
    item.HammerRewardAmount = hammers;
    item.Reward.RewardType = rewardType;
    item.Reward.Amount = "100";
    return item;
}

// The game clock and the local zone under the test's hand, the frame loop the waits run on, the
// daily tasks' record, parameters and task config, and the clock and unlock services over them.
// The services are made by MakeServices, after the test has set the parameters it needs.
class DailyTasksClockTest : public ::testing::Test {
protected:
    using Unit = platform::reactive::Unit;

    DailyTasksClockTest() {
        platform::time::FrameClock::SetCurrent(&frameClock_);
        platform::task::MainLoopScheduler::SetCurrent(&scheduler_);
        // Read afresh on each call, so a change to nowUtc takes effect at once without a new
        // source.
        common::ServerTime::SetCurrentUtcSource([this] { return nowUtc; });
        SetZoneOffset(std::chrono::hours(0));
        parameters.DailyTasksStartTimeLocal.SetTimeText("01.01.2024 0:00:00");
        // Level 2, set below, already counts as unlocked against this 3, while the locked test has
        // to go down to level 0.
        parameters.DailyTasksUnlockLevel = 3;
        level = 2;
        // Three weeks of one task a day.
        for (std::int32_t week = 1; week <= 3; ++week) {
            for (std::int32_t day = 1; day <= 7; ++day) {
                config[week].push_back(DailyTaskItem(day, userdata::DailyTaskType::MergeWorkers, 5, 2));
            }
        }
    }
    ~DailyTasksClockTest() override {
        // The services go first, the clock before the gate it points to. Left to the members' own
        // destruction, they would outlive the global sources cleared below.
        time.reset();
        unlock.reset();
        common::ServerTime::SetCurrentUtcSource({});
        platform::time::TimeZone::SetCurrent(nullptr);
        platform::task::MainLoopScheduler::SetCurrent(nullptr);
        platform::time::FrameClock::SetCurrent(nullptr);
    }

    void MakeServices() {
        // The config callbacks spell out a reference return type, because a lambda would otherwise
        // return a copy. Reading through them also shows changes made after the services are
        // built.
        unlock = std::make_unique<DailyTasksUnlockService>(DailyTasksUnlockService::Dependencies{
            .parameters = [this]() -> const config::ParametersConfig& { return parameters; },
            .playerLevel = [this] { return level; },
            .levelStarted = levelStarted,
            .isPortalActivationActive = [this] { return portalActive; },
            .secondPassed = secondPassed});
        time = std::make_unique<DailyTasksTimeService>(DailyTasksTimeService::Dependencies{
            .secondPassed = secondPassed,
            .tasksData = &record,
            .parameters = [this]() -> const config::ParametersConfig& { return parameters; },
            .tasksConfig = [this]() -> const config::DailyTaskCollectionConfig& { return config; },
            .unlock = unlock.get()});
    }

    // The local clock shows the start plus the seconds; UTC follows from the zone.
    void SetLocal(std::int64_t secondsFromStart) {
        // With no offset, day 4 plus 3600 seconds gives 1704067200 + 349200 = 1704416400. A zone
        // five hours behind would add 18000 to reach the same local time.
        nowUtc = DailyTasksTestStart + secondsFromStart - zoneOffset_.count();
    }
    void SetLocalDay(std::int64_t day, std::int64_t secondsIntoDay = 0) {
        SetLocal(day * DailyTasksTestDay + secondsIntoDay);
    }
    // The device moves to another zone: UTC stays, the local clock moves.
    void SetZoneOffset(std::chrono::seconds offset) {
        zoneOffset_ = offset;
        // The assignment destroys the previous zone while the global pointer still refers to it,
        // so SetCurrent has to follow before anyone reads local time.
        zone_ = std::make_unique<platform::time::FixedOffsetTimeZone>(offset);
        platform::time::TimeZone::SetCurrent(zone_.get());
    }
    // Sends one signal however far the clock has jumped, and does not move the clock itself.
    void Tick() { secondPassed.OnNext(Unit{}); }
    void RunFrame() {
        // The clock steps before the Update phase runs, so waits resumed in that phase see the new
        // frame.
        frameClock_.Step(1.0 / 60.0);
        scheduler_.RunPhase(platform::task::FramePhase::Update);
    }
    const userdata::DailyTasksData& Data() const { return record.ReadOnly().Data(); }

    std::int64_t nowUtc = 0;
    config::ParametersConfig parameters;
    config::DailyTaskCollectionConfig config;
    // The gate reads this when asked, but a change is announced separately through levelStarted.
    std::int32_t level = 0;
    bool portalActive = false;
    platform::reactive::Subject<std::int32_t> levelStarted;
    platform::reactive::Subject<Unit> secondPassed;
    ui::testsupport::MemoryRecordProxy<userdata::DailyTasksData> record;
    platform::log::ScopedLogCapture log;
    std::unique_ptr<DailyTasksUnlockService> unlock;
    std::unique_ptr<DailyTasksTimeService> time;

private:
    platform::time::FrameClock frameClock_;
    platform::task::MainLoopScheduler scheduler_;
    std::chrono::seconds zoneOffset_{0};
    std::unique_ptr<platform::time::FixedOffsetTimeZone> zone_;
};

}  // namespace tobrins::meta::dailytasks::testsupport
