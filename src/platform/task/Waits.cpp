/*
 * Turns each wait on the frame loop into a condition that WaitOperation checks in a chosen phase.
 * Frame and time waits fix their target when they are called, so the count runs from the call and
 * not from the first check. Waits of zero length skip WaitOperation and return a task that is
 * already finished, canceled if the token is.
 */
#include "platform/task/Waits.h"

#include <cmath>
#include <cstdint>

#include "platform/log/Logger.h"
#include "platform/task/detail/WaitOperation.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::task {
namespace {

using detail::WaitOperation;
using time::FrameClock;

// Frame times are sums of many small lengths; without a little slack, rounding could hold a
// delay for one frame more than it asked.
constexpr double kTimeTolerance = 1e-9;

double ReadClock(DelayType type) {
    const FrameClock& clock = FrameClock::Current();
    switch (type) {
        case DelayType::UnscaledDeltaTime:
            return clock.UnscaledTime();
        case DelayType::Realtime:
            return clock.RealtimeSinceStartup();
        case DelayType::DeltaTime:
            break;
    }
    return clock.Time();
}

Task<> WaitForFrame(std::int64_t frames, const CancellationToken& token) {
    // Called in frame 10 with frames 1, the target is 11, so an Update phase still to come in
    // frame 10 does not end the wait.
    const std::int64_t target = FrameClock::Current().FrameCount() + frames;
    return WaitOperation::Start(
        FramePhase::Update, [target] { return FrameClock::Current().FrameCount() >= target; }, token, false);
}

}  // namespace

Task<> NextFrame(CancellationToken token) {
    return WaitForFrame(1, token);
}

Task<> DelayFrame(int frames, CancellationToken token) {
    if (frames <= 0) {
        return token.IsCancellationRequested() ? Task<>::FromCanceled() : Task<>::FromResult();
    }
    return WaitForFrame(frames, token);
}

Task<> WaitForEndOfFrame(CancellationToken token) {
    return WaitOperation::Start(
        FramePhase::EndOfFrame, [] { return true; }, token, false);
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    if (!predicate) {
        log::Logger::Error("Task> WaitUntil without a predicate does not wait");
        return Task<>::FromResult();
    }
    return WaitOperation::Start(FramePhase::Update, std::move(predicate), token, true);
}

Task<> Delay(double seconds, DelayType type, CancellationToken token) {
    // Comparisons with NaN are false, so it would slip past the zero check below and give a target
    // the clock never reaches.
    if (std::isnan(seconds)) {
        log::Logger::Warning("Task> Delay of NaN seconds, not waiting");
        seconds = 0.0;
    }
    if (seconds <= 0.0) {
        return token.IsCancellationRequested() ? Task<>::FromCanceled() : Task<>::FromResult();
    }
    // With the clock at 2.0 and 0.5 seconds asked, the target lies just under 2.5, so a reading
    // rounded slightly below 2.5 still ends the wait.
    const double target = ReadClock(type) + seconds - kTimeTolerance;
    return WaitOperation::Start(
        FramePhase::Update, [type, target] { return ReadClock(type) >= target; }, token, false);
}

Task<> Delay(double seconds, CancellationToken token) {
    return Delay(seconds, DelayType::DeltaTime, token);
}

}  // namespace tobrins::platform::task
