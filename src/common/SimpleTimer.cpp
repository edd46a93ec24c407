/*
 * Adds up seconds, from ticks or in one lump, until they reach an interval. Tick and AddPassedTime
 * both raise current_ and go through CompleteIfReached, which stops, announces and resets. The
 * setters go through OnSomeDataRefreshManualRefresh instead, which clamps the values and
 * recomputes isCompleted_. Ticks arrive only between Start and the next Stop, completion or
 * Dispose.
 */
#include "common/SimpleTimer.h"

#include <limits>
#include <utility>

namespace tobrins::common {

namespace {

std::int64_t SaturatingAdd(std::int64_t left, std::int64_t right) {
    std::int64_t sum = 0;
    // Overflow needs two operands of the same sign, so the sign of right alone tells which end was
    // passed.
    if (__builtin_add_overflow(left, right, &sum)) {
        return right > 0 ? std::numeric_limits<std::int64_t>::max()
                         : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

}  // namespace

SimpleTimer::SimpleTimer(std::int64_t interval,
                         platform::reactive::Observable<platform::reactive::Unit> secondTicks)
    : secondTicks_(std::move(secondTicks)), interval_(interval) {
    OnSomeDataRefreshManualRefresh(false);
}

void SimpleTimer::Start() {
    if (isDisposed_) {
        return;
    }
    // The old subscription goes before the new one exists, so a restart never counts a tick twice.
    tick_.Set({});
    tick_.Set(secondTicks_.Subscribe([this] { Tick(); }));
    isRunning_ = true;
}

void SimpleTimer::Stop() {
    tick_.Set({});
    isRunning_ = false;
}

void SimpleTimer::Restart(std::int64_t interval) {
    Reinitialize(interval);
    Start();
}

void SimpleTimer::Reinitialize(std::int64_t interval) {
    Stop();
    interval_ = interval;
    OnSomeDataRefreshManualRefresh(false);
    current_ = 0;
    // Recomputes the flag for the zeroed count: with 5 counted and a new interval of 3, the first
    // refresh clamps to 3 and sets isCompleted_, and this one clears it.
    OnSomeDataRefreshManualRefresh(false);
}

void SimpleTimer::ResetInterval(std::int64_t interval, bool callbackIfCompletedInstant) {
    interval_ = interval;
    OnSomeDataRefreshManualRefresh(callbackIfCompletedInstant);
}

void SimpleTimer::ResetCurrent(bool callbackIfCompletedInstant) {
    current_ = 0;
    OnSomeDataRefreshManualRefresh(callbackIfCompletedInstant);
}

void SimpleTimer::AddPassedTime(std::int64_t seconds) {
    current_ = SaturatingAdd(current_, seconds);
    CompleteIfReached();
}

void SimpleTimer::CheckDataCompliance() {
    Normalize();
}

void SimpleTimer::Dispose() {
    isDisposed_ = true;
    isRunning_ = false;
    tick_.Dispose();
}

void SimpleTimer::Tick() {
    current_ = SaturatingAdd(current_, 1);
    CompleteIfReached();
}

// With interval 10 and 8 counted, 5 passed seconds give 13, clamped to 10; handlers receive 10 and
// the surplus 3 is dropped.
void SimpleTimer::CompleteIfReached() {
    Normalize();
    if (current_ < interval_) {
        return;
    }
    // Stopping before the announcement lets a handler call Start or Restart and keep its new
    // subscription.
    Stop();
    isCompleted_ = true;
    // A copy: a handler that restarts the timer resets Current before the next handler is told.
    const std::int64_t reached = current_;
    completed_.OnNext(reached);
    current_ = 0;
    // Clears isCompleted_ for a positive interval; with interval 0 it stays true, since 0 >= 0.
    OnSomeDataRefreshManualRefresh(false);
}

void SimpleTimer::Normalize() {
    if (interval_ < 0) {
        interval_ = 0;
    }
    if (current_ > interval_) {
        current_ = interval_;
    }
}

void SimpleTimer::OnSomeDataRefreshManualRefresh(bool callbackIfCompletedInstant) {
    Normalize();
    isCompleted_ = current_ >= interval_;
    if (isCompleted_ && callbackIfCompletedInstant) {
        const std::int64_t reached = interval_;
        completed_.OnNext(reached);
    }
}

}  // namespace tobrins::common
