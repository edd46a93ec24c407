#pragma once

#include <chrono>
#include <cstdint>

#include "FormulaTestSupport.h"
#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/FrameClock.h"
#include "platform/time/TimeZone.h"

namespace tobrins::balance::test_support {

// 2024-03-10 00:00:00 UTC.
inline constexpr std::int64_t UtcMidnight = 1710028800;
inline constexpr std::int64_t Hour = 3600;
inline constexpr std::int64_t Day = 24 * Hour;

// The scene's records and configs on a game clock that only moves when told to, in a fixed time
// zone, with a one-second ticker driven by frames of the test's own.
class TimedServicesFixture : public EngineFixture {
protected:
    TimedServicesFixture() {
        common::ServerTime::SetCurrentUtcSource([this] { return now; });
        platform::time::TimeZone::SetCurrent(&zone);
        platform::time::FrameClock::SetCurrent(&frameClock_);
        platform::task::MainLoopScheduler::SetCurrent(&scheduler_);
        ticker.Initialize();
    }
    ~TimedServicesFixture() override {
        ticker.Dispose();
        platform::task::MainLoopScheduler::SetCurrent(nullptr);
        platform::time::FrameClock::SetCurrent(nullptr);
        platform::time::TimeZone::SetCurrent(nullptr);
        common::ServerTime::SetCurrentUtcSource({});
    }

    // One frame of a whole second: the ticker ticks once.
    void Second() {
        ++now;
        frameClock_.Step(1.0);
        scheduler_.RunPhase(platform::task::FramePhase::Update);
        scheduler_.RunPhase(platform::task::FramePhase::LateUpdate);
        scheduler_.RunPhase(platform::task::FramePhase::EndOfFrame);
    }

    // Before the ticker, which runs on them until it is gone.
    platform::time::FrameClock frameClock_;
    platform::task::MainLoopScheduler scheduler_;

    std::int64_t now = UtcMidnight;
    platform::time::FixedOffsetTimeZone zone{std::chrono::hours(3)};
    common::SecondTickerService ticker;
};

}  // namespace tobrins::balance::test_support
