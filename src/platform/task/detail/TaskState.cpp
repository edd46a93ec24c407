/*
 * Takes a task from Running to its final status and then runs whoever waits for it. An outcome
 * comes either from a Try... call or from a coroutine through StoreException and FinishFrame, and
 * both routes end in Publish, which sets the status before it runs the continuations. Since a
 * continuation may destroy the task, the callers of Publish hold a shared_ptr to the state first.
 * The frame flags decide whether an owner that lets go destroys the coroutine now, later or not at
 * all.
 */
#include "platform/task/detail/TaskState.h"

#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"

namespace tobrins::platform::task::detail {

bool IsCancellation(const std::exception_ptr& exception) {
    if (!exception) {
        return false;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

StateBase::~StateBase() {
    // Only failures are reported; a cancellation nobody observed passes silently.
    if (status_ == TaskStatus::Faulted && !observed_) {
        try {
            log::Logger::Exception(exception_, "Unobserved task failure");
        } catch (...) {
            // Logging must not turn a lost failure into a crash.
        }
    }
}

void StateBase::ThrowIfFailed() {
    if (status_ == TaskStatus::Faulted || status_ == TaskStatus::Canceled) {
        observed_ = true;
        std::rethrow_exception(exception_);
    }
}

void StateBase::EnsureStarted() {
    if (!starter_) {
        return;
    }
    const auto keep = shared_from_this();
    // Taken out and cleared before the call, so a nested EnsureStarted finds no starter. The
    // explicit nullptr matters because a moved-from std::function is not guaranteed to be empty.
    Continuation starter = std::move(starter_);
    starter_ = nullptr;
    starter();
}

StateBase::ContinuationId StateBase::OnCompleted(Continuation continuation) {
    EnsureStarted();
    // Checked after the start, because a deferred task may run to its end inside EnsureStarted.
    if (IsCompleted()) {
        continuation();
        return 0;
    }
    const ContinuationId id = nextId_++;
    continuations_.emplace_back(id, std::move(continuation));
    return id;
}

void StateBase::RemoveContinuation(ContinuationId id) {
    for (auto it = continuations_.begin(); it != continuations_.end(); ++it) {
        if (it->first == id) {
            // Destroy it outside the list: its captures may reach back into this state.
            Continuation removed = std::move(it->second);
            continuations_.erase(it);
            return;
        }
    }
}

bool StateBase::TrySetException(std::exception_ptr exception) {
    if (IsCompleted()) {
        return false;
    }
    if (!exception) {
        // Failing without saying why is still a failure; a task must not stay pending over it.
        exception =
            std::make_exception_ptr(std::invalid_argument("a task was failed with an empty exception"));
    }
    StoreException(std::move(exception));
    const auto keep = shared_from_this();
    // The flag was set by StoreException just above, so an OperationCanceledException ends the
    // task as Canceled even when it came in through TrySetException.
    Publish(exceptionIsCancellation_ ? TaskStatus::Canceled : TaskStatus::Faulted);
    return true;
}

bool StateBase::TrySetCanceled() {
    return TrySetException(std::make_exception_ptr(OperationCanceledException()));
}

void StateBase::AttachFrame(std::coroutine_handle<> frame) {
    frame_ = frame;
    frameRunning_ = true;
}

void StateBase::ReleaseFrame() {
    if (!frame_ || frameDetached_) {
        return;
    }
    if (frameRunning_) {
        // Destroying a coroutine that is not suspended is undefined behavior, so a running frame
        // is only marked here.
        frameAbandoned_ = true;
        return;
    }
    DestroyFrame();
}

void StateBase::DestroyFrame() {
    const auto keep = shared_from_this();
    starter_ = nullptr;
    // The handle is cleared before destroy(), so a destructor in the frame that leads back to
    // ReleaseFrame finds nothing left to destroy.
    const std::coroutine_handle<> frame = std::exchange(frame_, {});
    frameRunning_ = false;
    if (frame) {
        frame.destroy();
    }
    if (!IsCompleted()) {
        StoreException(std::make_exception_ptr(
            OperationCanceledException("The task was destroyed before it finished.")));
        Publish(TaskStatus::Canceled);
    }
}

void StateBase::StoreException(std::exception_ptr exception) {
    // Must come before the move, which leaves the parameter null, and a null exception does not
    // count as a cancellation.
    exceptionIsCancellation_ = IsCancellation(exception);
    exception_ = std::move(exception);
}

void StateBase::FinishFrame() {
    const auto keep = shared_from_this();
    const std::coroutine_handle<> frame = std::exchange(frame_, {});
    frameRunning_ = false;
    // Parameters and the promise go first, so a finished task has released everything it held.
    frame.destroy();
    Publish(!exception_ ? TaskStatus::Succeeded
                        : (exceptionIsCancellation_ ? TaskStatus::Canceled : TaskStatus::Faulted));
}

void StateBase::Publish(TaskStatus status) {
    status_ = status;
    RunContinuations();
}

void StateBase::RunContinuations() {
    // Taken one at a time from the live list, so a continuation that removes a later one stops it.
    while (!continuations_.empty()) {
        // Moved out and popped before the call, so the continuation may change the list, and its
        // own captures stay alive until it returns.
        Continuation next = std::move(continuations_.front().second);
        continuations_.pop_front();
        next();
    }
}

}  // namespace tobrins::platform::task::detail
