#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/task/Task.h"

namespace tobrins::platform::task {

// A task completed by hand, for results that come from callbacks (a click, a scene load, a reply).
//
// Copies share one source. The first Try... call decides the outcome and returns true; later
// ones return false. Whoever awaits the task continues synchronously inside that call, so code
// after TrySetResult runs only once the awaiting coroutines have reached their next wait.
// When the last copy of a source that never completed goes away, its task is canceled:
// nothing can complete it any more, so nothing should wait for it.
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : producer_(std::make_shared<Producer>()) {}

    // Any number of Tasks may be taken; they share the outcome. Destroying one never affects
    // the source or the other Tasks.
    task::Task<T> Task() const { return detail::TaskAccess::FromState(producer_->state); }

    bool IsCompleted() const { return producer_->state->IsCompleted(); }

    template <typename U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        return producer_->state->TrySetResult(std::move(value));
    }

    template <typename U = T>
    requires std::is_void_v<U>
    bool TrySetResult() { return producer_->state->TrySetResult(); }

    // An OperationCanceledException makes the task canceled rather than failed.
    bool TrySetException(std::exception_ptr exception) {
        return producer_->state->TrySetException(std::move(exception));
    }

    bool TrySetCanceled() { return producer_->state->TrySetCanceled(); }

private:
    struct Producer {
        Producer() : state(std::make_shared<detail::State<T>>()) {}
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() {
            if (!state->IsCompleted()) {
                state->TrySetCanceled();
            }
        }
        std::shared_ptr<detail::State<T>> state;
    };

    std::shared_ptr<Producer> producer_;
};

}  // namespace tobrins::platform::task
