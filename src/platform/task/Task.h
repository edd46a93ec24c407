#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/task/TaskStatus.h"
#include "platform/task/detail/TaskState.h"

namespace tobrins::platform::task {

template <typename T = void>
class Task;

namespace detail {

template <typename T>
class Promise;

// Internal access to a task's state for the combinators of this module.
struct TaskAccess {
    template <typename T>
    static const std::shared_ptr<State<T>>& StateOf(const Task<T>& task) {
        return task.state_;
    }
    template <typename T>
    static Task<T> FromState(std::shared_ptr<State<T>> state) {
        return Task<T>(std::move(state));
    }
};

// Suspends a deferred coroutine until something observes its task.
struct LazyStart {};

}  // namespace detail

// An awaitable task on a C++20 coroutine, resumed on the main loop.
//
// - Hot: a coroutine returning Task runs at once, up to its first wait, before the call returns.
//   Task<T>::Deferred gives one that starts only when first awaited.
// - Ownership: the Task owns its coroutine. Destroying a Task that has not finished destroys the
//   coroutine where it waits (its locals are destroyed, its waits withdrawn) and the task counts
//   as canceled. To let work run on unobserved, call Forget().
// - The result or failure is observed by co_await (or GetResult). A failure that nobody observed
//   is logged with Logger::Exception when the task goes away; a cancellation never is.
// - Continuations run synchronously when the awaited task completes: an awaiting coroutine goes on
//   in the same frame, inside the call that completed the task.
// - Only Task is awaitable inside a Task coroutine; every wait of this module is a Task.
//
// An empty Task (default-constructed or moved from) counts as succeeded; awaiting an empty
// Task<T> with a value throws std::logic_error.
template <typename T>
class [[nodiscard]] Task {
    static_assert(!std::is_reference_v<T>, "a task holds its result by value");

public:
    using promise_type = detail::Promise<T>;
    using ValueType = T;

    Task() noexcept = default;
    Task(Task&& other) noexcept = default;
    // The task held before is released only once this one holds the new one, so code that runs
    // while the old coroutine is destroyed already sees the new task here.
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release(std::exchange(state_, std::move(other.state_)));
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(std::move(state_)); }

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ == nullptr || state_->IsCompleted(); }
    TaskStatus Status() const { return state_ == nullptr ? TaskStatus::Succeeded : state_->Status(); }

    // The result of a completed task, or its failure rethrown (which counts as observed).
    // Throws std::logic_error while it runs.
    T GetResult() const {
        if (state_ == nullptr) {
            if constexpr (std::is_void_v<T>) {
                return;
            } else {
                throw std::logic_error("the task is empty");
            }
        }
        return state_->Get(false);
    }

    // Lets the task run to its end without an owner; a failure is then logged, a cancellation
    // is not. A deferred task is started. The Task is empty afterwards.
    void Forget() {
        if (state_ == nullptr) {
            return;
        }
        const auto state = std::move(state_);
        state->EnsureStarted();
        state->DetachFrame();
    }

    static Task FromException(std::exception_ptr exception) {
        auto state = std::make_shared<detail::State<T>>();
        state->TrySetException(std::move(exception));
        return Task(std::move(state));
    }

    static Task FromCanceled() {
        auto state = std::make_shared<detail::State<T>>();
        state->TrySetCanceled();
        return Task(std::move(state));
    }

    template <typename U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<detail::State<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }

    template <typename U = T>
    requires std::is_void_v<U>
    static Task FromResult() {
        auto state = std::make_shared<detail::State<void>>();
        state->TrySetResult();
        return Task(std::move(state));
    }

    // A task that calls the factory and runs the task it returns only when first observed
    // (awaited, combined, forgotten). Destroyed before that, the factory is never called.
    static Task Deferred(std::function<Task()> factory) {
        co_await detail::LazyStart{};
        co_return co_await factory();
    }

private:
    friend struct detail::TaskAccess;
    friend class detail::Promise<T>;

    explicit Task(std::shared_ptr<detail::State<T>> state) noexcept : state_(std::move(state)) {}

    static void Release(std::shared_ptr<detail::State<T>> state) noexcept {
        if (state != nullptr && state->HasFrame()) {
            state->ReleaseFrame();
        }
    }

    std::shared_ptr<detail::State<T>> state_;
};

namespace detail {

// co_await of a Task inside a Task coroutine.
template <typename T, bool MayMoveResult>
class TaskAwaiter {
public:
    TaskAwaiter(std::shared_ptr<State<T>> awaited, StateBase& awaiting)
        : awaited_(std::move(awaited)), awaiting_(awaiting) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() {
        if (id_ != 0) {
            awaited_->RemoveContinuation(id_);
        }
    }

    bool await_ready() {
        if (awaited_ == nullptr) {
            return true;
        }
        awaited_->EnsureStarted();
        return awaited_->IsCompleted();
    }

    bool await_suspend(std::coroutine_handle<> self) {
        if (awaiting_.IsFrameAbandoned()) {
            // Our own Task went away while we ran; this is the first point where we may vanish.
            awaiting_.DestroyFrame();
            return true;
        }
        if (awaited_->IsCompleted()) {
            return false;
        }
        awaiting_.SetFrameRunning(false);
        StateBase* const awaiting = &awaiting_;
        id_ = awaited_->OnCompleted([self, awaiting] {
            awaiting->SetFrameRunning(true);
            self.resume();
        });
        return true;
    }

    T await_resume() {
        id_ = 0;
        if (awaited_ == nullptr) {
            if constexpr (std::is_void_v<T>) {
                return;
            } else {
                throw std::logic_error("awaited an empty task");
            }
        }
        // Moving is safe when only the awaited Task and this awaiter can still reach the result.
        return awaited_->Get(MayMoveResult && awaited_.use_count() <= 2);
    }

private:
    std::shared_ptr<State<T>> awaited_;
    StateBase& awaiting_;
    StateBase::ContinuationId id_ = 0;
};

class LazyStartAwaiter {
public:
    explicit LazyStartAwaiter(StateBase& state) : state_(state) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> self) {
        state_.SetFrameRunning(false);
        StateBase* const state = &state_;
        state_.SetStarter([self, state] {
            state->SetFrameRunning(true);
            self.resume();
        });
    }
    void await_resume() const noexcept {}

private:
    StateBase& state_;
};

class FinalAwaiter {
public:
    explicit FinalAwaiter(StateBase& state) noexcept : state_(state) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept { state_.FinishFrame(); }
    void await_resume() const noexcept {}

private:
    StateBase& state_;
};

class PromiseBase {
public:
    explicit PromiseBase(StateBase& state) noexcept : state_(state) {}

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return FinalAwaiter(state_); }
    void unhandled_exception() noexcept { state_.StoreException(std::current_exception()); }

    template <typename U>
    TaskAwaiter<U, true> await_transform(Task<U>&& task) {
        return TaskAwaiter<U, true>(TaskAccess::StateOf(task), state_);
    }
    template <typename U>
    TaskAwaiter<U, false> await_transform(Task<U>& task) {
        return TaskAwaiter<U, false>(TaskAccess::StateOf(task), state_);
    }
    LazyStartAwaiter await_transform(LazyStart) { return LazyStartAwaiter(state_); }

private:
    StateBase& state_;
};

template <typename T>
class PromiseStorage {
protected:
    PromiseStorage() : ownState_(std::make_shared<State<T>>()) {}
    std::shared_ptr<State<T>> ownState_;
};

template <typename T>
class Promise final : private PromiseStorage<T>, public PromiseBase {
public:
    Promise() : PromiseBase(*this->ownState_) {}

    Task<T> get_return_object() {
        this->ownState_->AttachFrame(std::coroutine_handle<Promise>::from_promise(*this));
        return Task<T>(this->ownState_);
    }

    template <typename U = T>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { this->ownState_->StoreValue(std::forward<U>(value)); }
};

template <>
class Promise<void> final : private PromiseStorage<void>, public PromiseBase {
public:
    Promise() : PromiseBase(*this->ownState_) {}

    Task<void> get_return_object() {
        this->ownState_->AttachFrame(std::coroutine_handle<Promise>::from_promise(*this));
        return Task<void>(this->ownState_);
    }

    void return_void() {}
};

}  // namespace detail

}  // namespace tobrins::platform::task
