#pragma once

#include <memory>

#include "common/TimerState.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReplaySubject.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::common {

// A countdown over a span of time from a start date. Each tick of the one-second stream adds a
// second of progress and publishes the state; the countdown ends once the span that was left when
// it started has passed, counted in ticks. AddPassedTime catches up on time spent without ticks.
// A completed or disposed timer never ticks again.
class TimerWithDateTime final : public platform::reactive::IDisposable {
public:
    TimerWithDateTime(DateTime startDate, TimeSpan duration, TimeSpan initialProgress,
                      platform::reactive::Observable<platform::reactive::Unit> secondTicks);
    ~TimerWithDateTime() override;
    TimerWithDateTime(const TimerWithDateTime&) = delete;
    TimerWithDateTime& operator=(const TimerWithDateTime&) = delete;

    DateTime StartDate() const { return startDate_; }
    TimeSpan Duration() const { return duration_; }
    DateTime EndDate() const { return startDate_ + duration_; }
    const TimerState& InitialState() const { return initialState_; }
    const TimerState& CurrentState() const { return currentState_; }
    bool IsCompleted() const { return isCompleted_; }
    bool IsDisposed() const { return isDisposed_; }
    bool ForceFinished() const { return forceFinished_; }
    const TimerState& BeforeForceFinishState() const { return beforeForceFinishState_; }

    // A new subscriber first receives the latest published state (the initial state until the first
    // tick). After the countdown has completed, a new subscriber is only told that it completed.
    platform::reactive::Observable<TimerState> ObserveTimerChange() const;
    // The same states as the share of the duration that has run.
    platform::reactive::Observable<float> ObserveProgressChange() const;

    // Starts ticking; a running tick subscription is replaced, never doubled.
    void StartTimer();
    void AddPassedTime(TimeSpan passedTime);
    // Ends the countdown at once; its streams complete only when asked, CurrentState is kept.
    void ForceFinish(bool callOnCompleteCallback);
    void Dispose() override;

private:
    void RunFor(TimeSpan span);
    void OnTick();
    void OnEnd();
    void Publish();
    bool ReportIfFinished() const;

    DateTime startDate_;
    TimeSpan duration_;
    TimerState initialState_;
    TimerState currentState_;
    TimerState beforeForceFinishState_;
    bool isCompleted_ = false;
    bool isDisposed_ = false;
    bool forceFinished_ = false;
    platform::reactive::Observable<platform::reactive::Unit> secondTicks_;
    std::shared_ptr<platform::reactive::ReplaySubject<TimerState>> states_;
    platform::reactive::SerialDisposable tick_;
};

}  // namespace tobrins::common
