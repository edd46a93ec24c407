#pragma once

#include <coroutine>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/task/TaskStatus.h"

namespace tobrins::platform::task::detail {

bool IsCancellation(const std::exception_ptr& exception);

// The shared core of a task: its outcome, the continuations waiting for it and, when a coroutine
// produces it, that coroutine's frame. Always owned through std::shared_ptr, so that whoever
// completes it can keep it alive while continuations run.
//
// Continuations run synchronously, in the order they were added, at the moment of completion.
// One may remove a later one (it then does not run) or destroy the task that completed.
class StateBase : public std::enable_shared_from_this<StateBase> {
public:
    using Continuation = std::function<void()>;
    using ContinuationId = std::uint64_t;

    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;
    // A failure nobody observed is logged here, when the last holder lets go.
    virtual ~StateBase();

    TaskStatus Status() const { return status_; }
    bool IsCompleted() const { return status_ != TaskStatus::Running; }
    const std::exception_ptr& Exception() const { return exception_; }
    void MarkObserved() { observed_ = true; }
    // Rethrows the failure or cancellation, which then counts as observed; nothing on success.
    void ThrowIfFailed();

    // A deferred task starts when first observed; the starter runs once.
    void SetStarter(Continuation starter) { starter_ = std::move(starter); }
    void EnsureStarted();

    // Runs the continuation on completion, or now (returning 0) when already complete.
    // Observing a task starts it when deferred.
    ContinuationId OnCompleted(Continuation continuation);
    void RemoveContinuation(ContinuationId id);

    bool TrySetException(std::exception_ptr exception);
    bool TrySetCanceled();

    // Something that lives exactly as long as this state, e.g. the bookkeeping of a combinator.
    void Attach(std::shared_ptr<void> attachment) { attachment_ = std::move(attachment); }

    // --- The coroutine that produces this task, if any ---
    void AttachFrame(std::coroutine_handle<> frame);
    bool HasFrame() const { return static_cast<bool>(frame_); }
    void SetFrameRunning(bool running) { frameRunning_ = running; }
    bool IsFrameAbandoned() const { return frameAbandoned_; }
    // The owning Task lets go. A suspended frame is destroyed now; a running one (the Task was
    // destroyed from inside its own coroutine) is destroyed at its next suspension.
    void ReleaseFrame();
    // The coroutine runs on without an owner and frees itself when it finishes.
    void DetachFrame() { frameDetached_ = true; }
    // Destroys the frame; a task that had not finished counts as canceled.
    void DestroyFrame();
    // Outcome of the coroutine body, published by FinishFrame once the frame is gone.
    void StoreException(std::exception_ptr exception);
    void FinishFrame();

protected:
    // Sets the outcome and runs the continuations; the caller keeps the state alive.
    void Publish(TaskStatus status);

private:
    void RunContinuations();

    TaskStatus status_ = TaskStatus::Running;
    std::exception_ptr exception_;
    bool exceptionIsCancellation_ = false;
    bool observed_ = false;
    std::deque<std::pair<ContinuationId, Continuation>> continuations_;
    ContinuationId nextId_ = 1;
    Continuation starter_;
    std::shared_ptr<void> attachment_;
    std::coroutine_handle<> frame_;
    bool frameRunning_ = false;
    bool frameAbandoned_ = false;
    bool frameDetached_ = false;
};

template <typename T>
class State final : public StateBase {
public:
    template <typename U>
    void StoreValue(U&& value) {
        value_.emplace(std::forward<U>(value));
    }

    template <typename U>
    bool TrySetResult(U&& value) {
        if (IsCompleted()) {
            return false;
        }
        value_.emplace(std::forward<U>(value));
        const auto keep = shared_from_this();
        Publish(TaskStatus::Succeeded);
        return true;
    }

    // The result, or the failure rethrown. Moving is for a reader that knows nobody else reads it.
    T Get(bool move) {
        if (!IsCompleted()) {
            throw std::logic_error("the task has not completed");
        }
        ThrowIfFailed();
        if constexpr (std::is_copy_constructible_v<T>) {
            if (!move) {
                return *value_;
            }
        }
        return std::move(*value_);
    }

private:
    std::optional<T> value_;
};

template <>
class State<void> final : public StateBase {
public:
    void StoreValue() {}

    bool TrySetResult() {
        if (IsCompleted()) {
            return false;
        }
        const auto keep = shared_from_this();
        Publish(TaskStatus::Succeeded);
        return true;
    }

    void Get(bool /*move*/) {
        if (!IsCompleted()) {
            throw std::logic_error("the task has not completed");
        }
        ThrowIfFailed();
    }
};

}  // namespace tobrins::platform::task::detail
