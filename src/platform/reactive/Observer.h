#pragma once

#include <functional>

#include "platform/reactive/detail/HandlerFailure.h"

namespace tobrins::platform::reactive {

// What a subscription calls: onNext for every value, onCompleted (optional) once at the end.
// Streams here carry no error: a failure is logged where it happens (see Subject).
template <typename T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;
};

namespace detail {

template <typename T>
void CallCompleted(const Observer<T>& observer) noexcept {
    if (observer.onCompleted) {
        Call(observer.onCompleted);
    }
}

}  // namespace detail

}  // namespace tobrins::platform::reactive
