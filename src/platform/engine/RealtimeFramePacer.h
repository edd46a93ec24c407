#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "platform/engine/FramePacer.h"

namespace tobrins::platform::engine {

// Real-time pacing on the steady clock: each frame starts no earlier than one target period
// after the previous one, and its length is the time actually measured since that one.
// The first frame is taken as one target period long. Real time counts from construction.
class RealtimeFramePacer : public FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    static constexpr double kDefaultFrameRate = 60.0;

    // A rate that is not positive and finite means no cap: frames run back to back.
    // now and sleepUntil default to the steady clock and std::this_thread::sleep_until.
    explicit RealtimeFramePacer(double targetFrameRate = kDefaultFrameRate, Now now = {},
                                SleepUntil sleepUntil = {});

    FrameTiming NextFrame() override;

    // Applies from the next frame on; the same rule for rates that are not positive and finite.
    void SetTargetFrameRate(double targetFrameRate);

private:
    Now now_;
    SleepUntil sleepUntil_;
    std::optional<Clock::duration> period_;
    Clock::time_point epoch_;
    std::optional<Clock::time_point> lastFrame_;
};

}  // namespace tobrins::platform::engine
