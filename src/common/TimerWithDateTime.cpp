#include "common/TimerWithDateTime.h"

#include <chrono>
#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::common {

namespace reactive = platform::reactive;
using platform::log::Logger;

TimerWithDateTime::TimerWithDateTime(DateTime startDate, TimeSpan duration, TimeSpan initialProgress,
                                     reactive::Observable<reactive::Unit> secondTicks)
    : startDate_(startDate),
      duration_(duration),
      initialState_{duration, initialProgress},
      currentState_(initialState_),
      secondTicks_(std::move(secondTicks)),
      states_(std::make_shared<reactive::ReplaySubject<TimerState>>(1)) {
    states_->OnNext(initialState_);
}

TimerWithDateTime::~TimerWithDateTime() = default;

reactive::Observable<TimerState> TimerWithDateTime::ObserveTimerChange() const {
    // The replay would hand a late subscriber the last state before the completion; a completed
    // countdown has no state left to offer.
    return reactive::Observable<TimerState>::Create(
        [states = states_](reactive::Observer<TimerState> observer) -> reactive::Disposable {
            if (states->IsCompleted()) {
                if (observer.onCompleted) {
                    observer.onCompleted();
                }
                return {};
            }
            return states->Subscribe(std::move(observer));
        });
}

reactive::Observable<float> TimerWithDateTime::ObserveProgressChange() const {
    return ObserveTimerChange().Select([](const TimerState& state) { return state.ProgressRatio(); });
}

void TimerWithDateTime::StartTimer() {
    if (isCompleted_ || isDisposed_) {
        return;
    }
    RunFor(duration_ - initialState_.Progress);
}

void TimerWithDateTime::AddPassedTime(TimeSpan passedTime) {
    if (ReportIfFinished()) {
        return;
    }
    tick_.Set({});
    const TimeSpan remaining = duration_ - currentState_.Progress - passedTime;
    currentState_ = currentState_.AddProgress(passedTime);
    if (currentState_.IsFinished()) {
        Publish();
    }
    RunFor(remaining);
}

void TimerWithDateTime::ForceFinish(bool callOnCompleteCallback) {
    if (ReportIfFinished()) {
        return;
    }
    isCompleted_ = true;
    forceFinished_ = true;
    beforeForceFinishState_ = currentState_;
    if (callOnCompleteCallback) {
        states_->OnCompleted();
    }
    tick_.Set({});
}

void TimerWithDateTime::Dispose() {
    isDisposed_ = true;
    states_->Dispose();
    tick_.Dispose();
}

// Ticks until the span has passed. The end wins a tie with the tick due at the same moment, so the
// last second adds no progress of its own: the end sets the full state without publishing it.
void TimerWithDateTime::RunFor(TimeSpan span) {
    tick_.Set({});
    if (span <= TimeSpan::zero()) {
        OnEnd();
        return;
    }
    auto elapsed = std::make_shared<TimeSpan>(TimeSpan::zero());
    tick_.Set(secondTicks_.Subscribe([this, elapsed, span] {
        *elapsed += std::chrono::seconds(1);
        if (*elapsed >= span) {
            OnEnd();
        } else {
            OnTick();
        }
    }));
}

void TimerWithDateTime::OnTick() {
    currentState_ = currentState_.AddProgress(std::chrono::seconds(1));
    Publish();
}

void TimerWithDateTime::OnEnd() {
    tick_.Set({});
    isCompleted_ = true;
    states_->OnCompleted();
    currentState_ = TimerState{duration_, duration_};
}

void TimerWithDateTime::Publish() {
    // A copy: a handler may move the timer on before the other subscribers are told.
    const TimerState state = currentState_;
    states_->OnNext(state);
}

bool TimerWithDateTime::ReportIfFinished() const {
    if (!isCompleted_ && !isDisposed_) {
        return false;
    }
    Logger::Warning("Timer is already disposed:{0} or completed:{1}", isDisposed_, isCompleted_);
    return true;
}

}  // namespace tobrins::common
