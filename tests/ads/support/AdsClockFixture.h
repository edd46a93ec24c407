#pragma once

#include <chrono>
#include <cstdint>

#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "platform/task/FrameLoopFixture.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/TimeZone.h"

namespace tobrins::ads::test_support {

// 2026-03-10 00:00:00 UTC.
inline constexpr std::int64_t AdsTestStartUtc = 1773100800;

// A game clock that moves only when told to, a fixed time zone, and the one-second ticker driven
// by the test's own frames.
class AdsClockFixture : public platform::task::FrameLoopFixture {
protected:
    AdsClockFixture() {
        common::ServerTime::SetCurrentUtcSource([this] { return now; });
        platform::time::TimeZone::SetCurrent(&zone);
        ticker.Initialize();
    }
    ~AdsClockFixture() override {
        ticker.Dispose();
        platform::time::TimeZone::SetCurrent(nullptr);
        common::ServerTime::SetCurrentUtcSource({});
    }

    // One frame of a whole second: the game clock moves on and the ticker ticks once.
    void Second() {
        ++now;
        RunFrame(1.0);
    }
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            Second();
        }
    }

    std::int64_t now = AdsTestStartUtc;
    platform::time::FixedOffsetTimeZone zone{std::chrono::hours(3)};
    common::SecondTickerService ticker;
};

}  // namespace tobrins::ads::test_support
