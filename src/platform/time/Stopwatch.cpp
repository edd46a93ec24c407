/*
 * Keeps the time of finished runs in accumulated_ and adds the open run, measured from startedAt_,
 * whenever a reading is taken, so reading never disturbs the measurement.
 */
#include "platform/time/Stopwatch.h"

namespace tobrins::platform::time {

Stopwatch::Stopwatch(NowFunction now) : now_(std::move(now)) {}

Stopwatch Stopwatch::StartNew(NowFunction now) {
    Stopwatch stopwatch(std::move(now));
    stopwatch.Start();
    return stopwatch;
}

void Stopwatch::Start() {
    // Taking a new startedAt_ here would lose the time already run since the first Start.
    if (running_) {
        return;
    }
    startedAt_ = Now();
    running_ = true;
}

void Stopwatch::Stop() {
    if (!running_) {
        return;
    }
    accumulated_ += Now() - startedAt_;
    running_ = false;
}

void Stopwatch::Reset() {
    accumulated_ = Clock::duration::zero();
    running_ = false;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

Stopwatch::Clock::duration Stopwatch::Elapsed() const {
    return running_ ? accumulated_ + (Now() - startedAt_) : accumulated_;
}

double Stopwatch::ElapsedSeconds() const {
    return std::chrono::duration<double>(Elapsed()).count();
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
    // Truncates to whole milliseconds, so 1.9 ms reads as 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
}

Stopwatch::Clock::time_point Stopwatch::Now() const {
    return now_ ? now_() : Clock::now();
}

}  // namespace tobrins::platform::time
