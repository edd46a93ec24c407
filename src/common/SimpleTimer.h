#pragma once

#include <cstdint>

#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::common {

// Counts whole seconds of a one-second stream up to an interval, announces the completion of the run
// with the interval, then resets itself to zero and stops until its owner starts it again.
// Interval never stays negative and Current never stays above Interval after any operation.
class SimpleTimer final : public platform::reactive::IDisposable {
public:
    SimpleTimer(std::int64_t interval, platform::reactive::Observable<platform::reactive::Unit> secondTicks);
    ~SimpleTimer() override = default;
    SimpleTimer(const SimpleTimer&) = delete;
    SimpleTimer& operator=(const SimpleTimer&) = delete;

    std::int64_t Interval() const { return interval_; }
    std::int64_t Current() const { return current_; }
    bool IsCompleted() const { return isCompleted_; }
    bool IsRunning() const { return isRunning_; }
    bool IsDisposed() const { return isDisposed_; }
    platform::reactive::Observable<std::int64_t> CompletedStream() const { return completed_.AsObservable(); }

    // Does nothing once disposed: a disposed timer never runs again.
    void Start();
    void Stop();
    void Restart(std::int64_t interval);
    // Stops and starts a fresh run of the given length; announces nothing.
    void Reinitialize(std::int64_t interval);
    // The refresh after these announces an already reached interval only when asked to; it neither
    // stops nor resets the timer.
    void ResetInterval(std::int64_t interval, bool callbackIfCompletedInstant);
    void ResetCurrent(bool callbackIfCompletedInstant);
    // Counts seconds that passed without ticks (e.g. away from the game) and completes the run
    // when they reach the interval.
    void AddPassedTime(std::int64_t seconds);
    // Brings Interval and Current back into range without completing anything.
    void CheckDataCompliance();

    void Dispose() override;

private:
    void Tick();
    void CompleteIfReached();
    void Normalize();
    void OnSomeDataRefreshManualRefresh(bool callbackIfCompletedInstant);

    platform::reactive::Observable<platform::reactive::Unit> secondTicks_;
    std::int64_t interval_ = 0;
    std::int64_t current_ = 0;
    bool isCompleted_ = false;
    bool isRunning_ = false;
    bool isDisposed_ = false;
    platform::reactive::Subject<std::int64_t> completed_;
    platform::reactive::SerialDisposable tick_;
};

}  // namespace tobrins::common
