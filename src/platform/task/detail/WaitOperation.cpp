/*
 * Turns a poll into a Task that ends when the poll returns true, throws or is cancelled. Start
 * settles the immediate cases without queuing anything; otherwise Run polls once per turn and
 * queues itself again while the poll returns false. The shared state is held only weakly here and
 * the queued step holds the operation, so a turn that does not requeue lets the operation go.
 */
#include "platform/task/detail/WaitOperation.h"

#include <exception>

#include "platform/task/OperationCanceledException.h"

namespace tobrins::platform::task::detail {

Task<> WaitOperation::Start(FramePhase phase, Poll poll, const CancellationToken& token, bool pollNow) {
    if (token.IsCancellationRequested()) {
        return Task<>::FromCanceled();
    }
    if (pollNow) {
        try {
            if (poll()) {
                return Task<>::FromResult();
            }
        } catch (...) {
            return Task<>::FromException(std::current_exception());
        }
    }
    auto state = std::make_shared<State<void>>();
    const std::weak_ptr<State<void>> weak = state;
    auto operation = std::make_shared<WaitOperation>(weak, phase, std::move(poll));
    // The callback captures the weak state, not the operation, so the registration extends the
    // life of neither.
    operation->registration_ = token.Register([weak] {
        if (const auto waiting = weak.lock()) {
            waiting->TrySetCanceled();
        }
    });
    operation->Schedule();
    return TaskAccess::FromState(std::move(state));
}

WaitOperation::WaitOperation(std::weak_ptr<State<void>> state, FramePhase phase, Poll poll)
    : state_(std::move(state)), phase_(phase), poll_(std::move(poll)) {}

WaitOperation::~WaitOperation() {
    registration_.Dispose();
    if (const auto state = state_.lock(); state != nullptr && !state->IsCompleted()) {
        state->TrySetException(
            std::make_exception_ptr(OperationCanceledException("The wait was dropped by its scheduler.")));
    }
}

void WaitOperation::Schedule() {
    MainLoopScheduler::Current().Post([operation = shared_from_this()] { operation->Run(); }, phase_);
}

void WaitOperation::Run() {
    const auto state = state_.lock();
    // Cancelling completes the state at once, but the queued step stays until its next turn, which
    // ends here without calling the poll again.
    if (state == nullptr || state->IsCompleted()) {
        return;
    }
    bool done = false;
    try {
        done = poll_();
    } catch (...) {
        state->TrySetException(std::current_exception());
        return;
    }
    if (done) {
        state->TrySetResult();
    } else {
        Schedule();
    }
}

}  // namespace tobrins::platform::task::detail
