#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"

namespace tobrins::platform::reactive {

// One stream of the values of all sources, each passed on as it comes. Completes when every
// source has completed (at once when there are none); disposing it unsubscribes from all.
template <typename T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>::Create([sources = std::move(sources)](Observer<T> observer) -> Disposable {
        if (sources.empty()) {
            detail::CallCompleted(observer);
            return {};
        }
        struct State {
            Observer<T> downstream;
            std::size_t running;
            bool done = false;
            std::shared_ptr<CompositeDisposable> subscriptions = std::make_shared<CompositeDisposable>();
        };
        auto state = std::make_shared<State>(State{std::move(observer), sources.size()});
        for (const Observable<T>& source : sources) {
            state->subscriptions->Add(
                source.Subscribe(Observer<T>{[state](const T& value) {
                                                 if (!state->done) {
                                                     state->downstream.onNext(value);
                                                 }
                                             },
                                             [state] {
                                                 if (state->done || --state->running > 0) {
                                                     return;
                                                 }
                                                 state->done = true;
                                                 detail::CallCompleted(state->downstream);
                                                 state->subscriptions->Dispose();
                                             }}));
        }
        return Disposable::FromIdempotent(state->subscriptions);
    });
}

// Merge(a, b, c, ...): subjects and properties may be passed as they are.
template <typename T, typename... Rest>
requires(std::convertible_to<const Rest&, const Observable<T>&>&&...)
    Observable<T> Merge(const Observable<T>& first, const Rest&... rest) {
    return Merge(std::vector<Observable<T>>{first, static_cast<const Observable<T>&>(rest)...});
}

}  // namespace tobrins::platform::reactive
