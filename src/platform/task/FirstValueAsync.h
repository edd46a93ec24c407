#pragma once

#include <memory>
#include <utility>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/task/CancellationRegistration.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"

namespace tobrins::platform::task {

namespace detail {

// Keeps the subscription and the token registration of one FirstValueAsync for as long as its
// task's state lives, and ends both as soon as the task completes.
struct FirstValueWatch {
    reactive::Disposable subscription;
    CancellationRegistration registration;
    bool ended = false;

    FirstValueWatch() = default;
    FirstValueWatch(const FirstValueWatch&) = delete;
    FirstValueWatch& operator=(const FirstValueWatch&) = delete;
    ~FirstValueWatch() { End(); }

    void End() {
        if (ended) {
            return;
        }
        ended = true;
        registration.Dispose();
        subscription.Dispose();
    }
};

// Held by the observer: when the stream lets go of it without having delivered (the subject was
// destroyed or disposed), the task is canceled rather than left waiting for ever.
template <typename T>
struct StreamReleaseGuard {
    std::weak_ptr<State<T>> state;

    explicit StreamReleaseGuard(std::weak_ptr<State<T>> waiting) : state(std::move(waiting)) {}
    StreamReleaseGuard(const StreamReleaseGuard&) = delete;
    StreamReleaseGuard& operator=(const StreamReleaseGuard&) = delete;
    ~StreamReleaseGuard() {
        if (const auto waiting = state.lock(); waiting != nullptr && !waiting->IsCompleted()) {
            waiting->TrySetException(
                std::make_exception_ptr(OperationCanceledException("The stream went away without a value.")));
        }
    }
};

}  // namespace detail

// The first value the stream publishes from now on (a property or a replaying stream gives its
// current value at once). The task is canceled when the token is, when the stream completes
// without a value, or when the stream goes away. The subscription ends as soon as the task
// completes, or when the task is destroyed.
template <typename T>
Task<T> FirstValueAsync(const reactive::Observable<T>& source, CancellationToken token = {}) {
    if (token.IsCancellationRequested()) {
        return Task<T>::FromCanceled();
    }
    auto state = std::make_shared<detail::State<T>>();
    auto watch = std::make_shared<detail::FirstValueWatch>();
    state->Attach(watch);
    Task<T> task = detail::TaskAccess::FromState(state);
    const std::weak_ptr<detail::State<T>> weak = state;
    const std::weak_ptr<detail::FirstValueWatch> weakWatch = watch;
    // Registered before anyone can await, so the subscription ends before an awaiter resumes.
    state->OnCompleted([weakWatch] {
        if (const auto w = weakWatch.lock()) {
            w->End();
        }
    });

    auto guard = std::make_shared<detail::StreamReleaseGuard<T>>(weak);
    reactive::Disposable subscription = source.Subscribe(reactive::Observer<T>{
        [weak, guard](const T& value) {
            if (const auto waiting = weak.lock()) {
                waiting->TrySetResult(value);
            }
        },
        [weak, guard] {
            if (const auto waiting = weak.lock()) {
                waiting->TrySetException(std::make_exception_ptr(
                    OperationCanceledException("The stream completed without a value.")));
            }
        }});
    guard.reset();
    if (state->IsCompleted()) {
        // Delivered while subscribing; the handle did not exist yet when the task completed.
        subscription.Dispose();
        return task;
    }
    watch->subscription = std::move(subscription);
    watch->registration = token.Register([weak] {
        if (const auto waiting = weak.lock()) {
            waiting->TrySetCanceled();
        }
    });
    return task;
}

}  // namespace tobrins::platform::task
