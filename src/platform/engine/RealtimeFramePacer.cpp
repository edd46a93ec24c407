/*
 * Paces frames against a real or injected clock: NextFrame waits until one period after the last
 * frame's start, then reports the measured delta and the time since epoch_.
 */
#include "platform/engine/RealtimeFramePacer.h"

#include <cmath>
#include <thread>

namespace tobrins::platform::engine {
namespace {

double Seconds(RealtimeFramePacer::Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

RealtimeFramePacer::RealtimeFramePacer(double targetFrameRate, Now now, SleepUntil sleepUntil)
    : now_(now ? std::move(now) : Now([] { return Clock::now(); })),
      sleepUntil_(sleepUntil ? std::move(sleepUntil) : SleepUntil([](Clock::time_point when) {
          std::this_thread::sleep_until(when);
      })),
      epoch_(now_()) {
    SetTargetFrameRate(targetFrameRate);
}

void RealtimeFramePacer::SetTargetFrameRate(double targetFrameRate) {
    if (std::isfinite(targetFrameRate) && targetFrameRate > 0.0) {
        // At 50 frames per second the period is 0.02 s, cut to whole clock ticks.
        period_ =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
    } else {
        period_.reset();
    }
}

FrameTiming RealtimeFramePacer::NextFrame() {
    if (!lastFrame_) {
        const auto start = now_();
        lastFrame_ = start;
        const double firstDelta = period_ ? Seconds(*period_) : 0.0;
        return FrameTiming{firstDelta, Seconds(start - epoch_)};
    }
    if (period_) {
        // Counted from the last start, not from an ideal schedule, so a late frame shifts the
        // following ones instead of making them hurry to catch up.
        const auto due = *lastFrame_ + *period_;
        if (now_() < due) {
            sleepUntil_(due);
        }
    }
    // Read again after the wait, so oversleeping ends up in delta.
    const auto start = now_();
    const double delta = Seconds(start - *lastFrame_);
    lastFrame_ = start;
    return FrameTiming{delta, Seconds(start - epoch_)};
}

}  // namespace tobrins::platform::engine
