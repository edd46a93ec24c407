/*
 * Joins the latest values of several observables into one stream, through a typed path for two to
 * four sources with a selector and a vector path for a run-time number of sources of one type. In
 * both, each subscription builds one State that the handlers of its sources share. That State
 * counts the sources still without a value and those still running, and these counts decide when
 * values pass on and when the stream completes. Finish ends it once, from whichever source gets
 * there first, and releases the subscriptions to the others.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"

namespace tobrins::platform::reactive {

// CombineLatest: once every source has published, each new value of any source passes on the
// selector applied to the latest value of each source. Completes when every source has completed,
// or as soon as one completes without ever having published (nothing can follow then).
// Sources are subscribed in order, so properties combine their current values at subscription.

namespace detail {

// The sources are copied into the closure, so the result does not depend on the caller's
// observables staying in scope. R drops references and const from the selector's result, so the
// stream carries plain values.
template <typename Selector, typename... Ts>
auto CombineLatestOf(Selector selector, const Observable<Ts>&... sources) {
    using R = std::remove_cvref_t<std::invoke_result_t<Selector&, const Ts&...>>;
    return Observable<R>::Create(
        [selector = std::move(selector), sources = std::make_tuple(sources...)](Observer<R> observer) {
            struct State {
                Observer<R> downstream;
                Selector selector;
                // An empty optional marks a source that has not published, so no value of a type
                // has to serve as a marker and the types need no default constructor.
                std::tuple<std::optional<Ts>...> latest;
                std::size_t missing = sizeof...(Ts);
                std::size_t running = sizeof...(Ts);
                bool done = false;
                // Shared because the Disposable returned to the subscriber refers to the same
                // composite as Finish.
                std::shared_ptr<CompositeDisposable> subscriptions = std::make_shared<CompositeDisposable>();

                void Finish() {
                    if (done) {
                        return;
                    }
                    // Set before the downstream call, so a completion or value that arrives during
                    // that call finds the stream already closed.
                    done = true;
                    CallCompleted(downstream);
                    subscriptions->Dispose();
                }
            };
            // The selector is copied, not moved, because the closure must keep its own for the
            // next subscription; a selector with internal state therefore starts afresh each time.
            auto state = std::make_shared<State>(State{std::move(observer), selector, {}});
            auto subscribeOne = [&state]<std::size_t I>(const auto& source) {
                using V = std::tuple_element_t<I, std::tuple<Ts...>>;
                // The handlers copy the shared pointer and so keep the State alive after this
                // function returns. A source may publish or complete inside Subscribe, before the
                // later sources are subscribed.
                state->subscriptions->Add(source.Subscribe(Observer<V>{
                    [state](const V& value) {
                        if (state->done) {
                            return;
                        }
                        auto& slot = std::get<I>(state->latest);
                        // Only the first value of a source lowers the count; later ones just
                        // replace the slot.
                        if (!slot) {
                            --state->missing;
                        }
                        slot = value;
                        // With two sources, a sending 1 passes on nothing, b sending 10 calls the
                        // selector with (1, 10), and a sending 2 calls it with (2, 10). No slot is
                        // empty once the count is zero, so the dereferences below are valid.
                        if (state->missing == 0) {
                            state->downstream.onNext(
                                std::apply([&](const auto&... values) { return state->selector(*values...); },
                                           state->latest));
                        }
                    },
                    [state] {
                        // The order matters: a source without a value ends the stream whatever the
                        // count. Otherwise the count drops, and the last value of the completed
                        // source stays in use until the others complete too.
                        if (!std::get<I>(state->latest) || --state->running == 0) {
                            state->Finish();
                        }
                    }}));
            };
            // The fold over the comma operator runs strictly left to right, which gives the
            // promised subscription order.
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                (subscribeOne.template operator()<I>(std::get<I>(sources)), ...);
            }
            (std::index_sequence_for<Ts...>{});
            return Disposable::FromIdempotent(state->subscriptions);
        });
}

}  // namespace detail

// The constraint rejects an unsuitable selector at the call instead of deep inside
// CombineLatestOf.
template <typename A, typename B, typename Selector>
requires std::invocable<Selector&, const A&, const B&>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, Selector selector) {
    return detail::CombineLatestOf<Selector, A, B>(std::move(selector), a, b);
}

template <typename A, typename B, typename C, typename Selector>
requires std::invocable<Selector&, const A&, const B&, const C&>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, const Observable<C>& c,
                   Selector selector) {
    return detail::CombineLatestOf<Selector, A, B, C>(std::move(selector), a, b, c);
}

template <typename A, typename B, typename C, typename D, typename Selector>
requires std::invocable<Selector&, const A&, const B&, const C&, const D&>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, const Observable<C>& c,
                   const Observable<D>& d, Selector selector) {
    return detail::CombineLatestOf<Selector, A, B, C, D>(std::move(selector), a, b, c, d);
}

// Any number of sources of one type: passes on the latest values in the order of the sources.
// No sources: completes at once.
template <typename T>
Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> sources) {
    return Observable<std::vector<T>>::Create([sources = std::move(sources)](
                                                  Observer<std::vector<T>> observer) -> Disposable {
        // Without this exit no handler would exist to call Finish, and the subscriber would wait
        // forever.
        if (sources.empty()) {
            detail::CallCompleted(observer);
            return {};
        }
        struct State {
            Observer<std::vector<T>> downstream;
            std::vector<std::optional<T>> latest;
            std::size_t missing;
            std::size_t running;
            bool done = false;
            std::shared_ptr<CompositeDisposable> subscriptions = std::make_shared<CompositeDisposable>();

            void Finish() {
                if (done) {
                    return;
                }
                done = true;
                detail::CallCompleted(downstream);
                subscriptions->Dispose();
            }
        };
        // The values follow the order of the members: downstream, one empty slot per source, then
        // both counters at the number of sources.
        auto state =
            std::make_shared<State>(State{std::move(observer), std::vector<std::optional<T>>(sources.size()),
                                          sources.size(), sources.size()});
        // A source listed twice gets two slots and two subscriptions, so one new value from it can
        // pass on two vectors, the first with only one slot updated.
        for (std::size_t index = 0; index < sources.size(); ++index) {
            state->subscriptions->Add(
                sources[index].Subscribe(Observer<T>{[state, index](const T& value) {
                                                         if (state->done) {
                                                             return;
                                                         }
                                                         auto& slot = state->latest[index];
                                                         if (!slot) {
                                                             --state->missing;
                                                         }
                                                         slot = value;
                                                         if (state->missing == 0) {
                                                             // Built anew for each value, at a cost that grows
                                                             // with the number of sources. If three sources hold
                                                             // 1, 2 and 3 and the second sends 5, the result is
                                                             // 1, 5, 3.
                                                             std::vector<T> values;
                                                             values.reserve(state->latest.size());
                                                             for (const auto& latest : state->latest) {
                                                                 values.push_back(*latest);
                                                             }
                                                             state->downstream.onNext(values);
                                                         }
                                                     },
                                                     [state, index] {
                                                         // Same rule as in the typed path: a source that ends
                                                         // with an empty slot closes the stream at once,
                                                         // otherwise the last one to complete does.
                                                         if (!state->latest[index] || --state->running == 0) {
                                                             state->Finish();
                                                         }
                                                     }}));
        }
        return Disposable::FromIdempotent(state->subscriptions);
    });
}

}  // namespace tobrins::platform::reactive
