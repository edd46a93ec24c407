#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::platform::assets {

enum class AsyncOperationStatus { None, Succeeded, Failed };

// A handle to one asynchronous asset load. Copies share the operation; releasing through any
// copy releases the loaded asset once and leaves every copy invalid, as the loader counts one
// reference per handle it gave out.
template <typename T>
class AsyncOperationHandle {
public:
    using ReleaseAction = std::function<void()>;

    // An invalid handle, as returned for a load that could not even start.
    AsyncOperationHandle() = default;

    // A pending operation; the loader completes it with Succeed or Fail.
    static AsyncOperationHandle Pending(ReleaseAction release = {}) {
        AsyncOperationHandle handle;
        handle.state_ = std::make_shared<State>();
        handle.state_->release = std::move(release);
        return handle;
    }

    static AsyncOperationHandle Completed(std::shared_ptr<T> result, ReleaseAction release = {}) {
        auto handle = Pending(std::move(release));
        handle.Succeed(std::move(result));
        return handle;
    }

    bool IsValid() const { return state_ != nullptr && !state_->released; }
    bool IsDone() const { return IsValid() && state_->status != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const { return IsValid() ? state_->status : AsyncOperationStatus::None; }

    // The loaded object; empty until the load succeeded and after release.
    std::shared_ptr<T> Result() const { return IsValid() ? state_->result : nullptr; }

    // Completes when the load finishes: with the result, or with the load's failure.
    // On an invalid handle the task fails at once.
    task::Task<std::shared_ptr<T>> Completion() const {
        if (!IsValid()) {
            return task::Task<std::shared_ptr<T>>::FromException(
                std::make_exception_ptr(std::logic_error("the operation handle is not valid")));
        }
        return state_->completion.Task();
    }

    void Succeed(std::shared_ptr<T> result) {
        if (!IsValid() || state_->status != AsyncOperationStatus::None) {
            return;
        }
        state_->status = AsyncOperationStatus::Succeeded;
        state_->result = result;
        state_->completion.TrySetResult(std::move(result));
    }

    void Fail(std::exception_ptr error) {
        if (!IsValid() || state_->status != AsyncOperationStatus::None) {
            return;
        }
        state_->status = AsyncOperationStatus::Failed;
        state_->completion.TrySetException(std::move(error));
    }

    void Release() {
        if (!IsValid()) {
            return;
        }
        state_->released = true;
        state_->result.reset();
        auto release = std::move(state_->release);
        if (release) {
            release();
        }
    }

private:
    struct State {
        AsyncOperationStatus status = AsyncOperationStatus::None;
        std::shared_ptr<T> result;
        task::TaskCompletionSource<std::shared_ptr<T>> completion;
        ReleaseAction release;
        bool released = false;
    };

    std::shared_ptr<State> state_;
};

}  // namespace tobrins::platform::assets
