#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observer.h"
#include "platform/reactive/Unit.h"
#include "platform/reactive/detail/HandlerFailure.h"

namespace tobrins::platform::reactive {

template <typename T>
class Observable;

namespace detail {

// A handler for values of T: either takes the value or ignores it and takes nothing.
template <typename Handler, typename T>
concept NextHandler = std::invocable<Handler&, const T&> || std::invocable<Handler&>;

template <typename T, typename Handler>
std::function<void(const T&)> ToNextHandler(Handler&& handler) {
    if constexpr (std::invocable<Handler&, const T&>) {
        return std::function<void(const T&)>(std::forward<Handler>(handler));
    } else {
        std::function<void()> action(std::forward<Handler>(handler));
        if (!action) {
            return {};
        }
        return [action = std::move(action)](const T&) { action(); };
    }
}

// Only for deducing U from anything that is an Observable<U> (a subject, a property).
template <typename U>
U ObservableValueOf(const Observable<U>&);

template <typename Stream>
using ObservableValue = decltype(ObservableValueOf(std::declval<const Stream&>()));

}  // namespace detail

// A read-only stream: a copyable value that holds how to subscribe. Subjects and properties are
// Observables too, so `subject.Where(..).Select(..).Subscribe(..)` reads as one chain, and
// passing a subject where an Observable is taken hands out only its read-only side.
//
// Delivery is synchronous and depth first: a value published from inside a handler reaches every
// subscriber before the outer delivery goes on. Operators keep their state per subscription.
// Streams carry no error: a handler that throws is logged and the others still get the value.
// A default-constructed Observable never publishes and never completes.
template <typename T>
class Observable {
public:
    using ValueType = T;
    // Subscribes the observer and returns what ends the subscription. The returned handle may be
    // disposed from inside the observer's own call: such a source must not destroy an observer
    // while it is calling it (mark it and drop it afterwards, as the subjects here do).
    using SubscribeFunction = std::function<Disposable(Observer<T>)>;

    Observable() = default;

    // The way to write a stream or an operator outside this module.
    static Observable Create(SubscribeFunction subscribe) {
        Observable observable;
        if (subscribe) {
            observable.subscribe_ = std::make_shared<const SubscribeFunction>(std::move(subscribe));
        }
        return observable;
    }

    // An observer without onNext is refused with a log line and an empty handle.
    Disposable Subscribe(Observer<T> observer) const {
        if (!observer.onNext) {
            detail::ReportEmptyHandler("Subscribe");
            return {};
        }
        if (!subscribe_) {
            return {};
        }
        return (*subscribe_)(std::move(observer));
    }

    // onNext takes the value, or nothing when only the fact of a value matters.
    template <typename OnNext>
    requires detail::NextHandler<OnNext, T> Disposable Subscribe(OnNext onNext)
    const { return Subscribe(Observer<T>{detail::ToNextHandler<T>(std::move(onNext)), {}}); }

    template <typename OnNext, typename OnCompleted>
    requires detail::NextHandler<OnNext, T> && std::invocable<OnCompleted&> Disposable
    Subscribe(OnNext onNext, OnCompleted onCompleted)
    const {
        return Subscribe(Observer<T>{detail::ToNextHandler<T>(std::move(onNext)),
                                     std::function<void()>(std::move(onCompleted))});
    }

    // Calls the action once at once, then on every value. The action takes no argument: a plain
    // stream has no value to give it yet. A property or a replaying stream also delivers its
    // current value at subscription, so there the action runs twice at once, which only repeats
    // the first call; subscribe a value handler to a property instead to get its value exactly once.
    template <typename Action>
    requires std::invocable<Action&> Disposable SubscribeAndInvoke(Action action)
    const {
        std::function<void()> handler(std::move(action));
        if (!handler) {
            detail::ReportEmptyHandler("SubscribeAndInvoke");
            return {};
        }
        detail::Call(handler);
        return Subscribe(std::move(handler));
    }

    // The read-only stream alone, e.g. to hand out a subject's or a property's subscribing side.
    Observable AsObservable() const { return *this; }

    template <typename Predicate>
    requires std::predicate<Predicate&, const T&> Observable Where(Predicate predicate)
    const {
        return Create([source = *this, predicate = std::move(predicate)](Observer<T> observer) {
            auto downstream = std::make_shared<Observer<T>>(std::move(observer));
            return source.Subscribe(Observer<T>{[downstream, predicate](const T& value) mutable {
                                                    if (predicate(value)) {
                                                        downstream->onNext(value);
                                                    }
                                                },
                                                [downstream] { ForwardCompleted(*downstream); }});
        });
    }

    template <typename Selector>
    requires std::invocable<Selector&, const T&>
    auto Select(Selector selector) const {
        using U = std::remove_cvref_t<std::invoke_result_t<Selector&, const T&>>;
        return Observable<U>::Create([source = *this, selector = std::move(selector)](Observer<U> observer) {
            auto downstream = std::make_shared<Observer<U>>(std::move(observer));
            return source.Subscribe(Observer<T>{
                [downstream, selector](const T& value) mutable { downstream->onNext(selector(value)); },
                [downstream] { ForwardCompleted(*downstream); }});
        });
    }

    Observable<Unit> AsUnitObservable() const {
        return Select([](const T&) { return Unit{}; });
    }

    // The first value, then completion; the source is unsubscribed at once.
    Observable First() const { return Take(1); }

    // Up to count values, then completion and the source is unsubscribed; Take(0) completes at
    // subscription without subscribing to the source.
    Observable Take(std::size_t count) const {
        return Create([source = *this, count](Observer<T> observer) -> Disposable {
            if (count == 0) {
                detail::CallCompleted(observer);
                return {};
            }
            struct State {
                Observer<T> downstream;
                std::size_t remaining;
                bool done = false;
                Disposable upstream{};
            };
            auto state = std::make_shared<State>(State{std::move(observer), count});
            Disposable upstream =
                source.Subscribe(Observer<T>{[state](const T& value) {
                                                 if (state->done) {
                                                     return;
                                                 }
                                                 if (--state->remaining > 0) {
                                                     state->downstream.onNext(value);
                                                     return;
                                                 }
                                                 state->done = true;
                                                 detail::Call(state->downstream.onNext, value);
                                                 detail::CallCompleted(state->downstream);
                                                 state->upstream.Dispose();
                                             },
                                             [state] {
                                                 if (!state->done) {
                                                     state->done = true;
                                                     detail::CallCompleted(state->downstream);
                                                 }
                                             }});
            // A source that delivers at subscription (a property) may have finished the Take
            // before its handle existed.
            state->upstream = upstream;
            if (state->done) {
                upstream.Dispose();
            }
            return upstream;
        });
    }

    // Drops the first count values. On a property Skip(1) means "changes only".
    Observable Skip(std::size_t count) const {
        return Create([source = *this, count](Observer<T> observer) {
            struct State {
                Observer<T> downstream;
                std::size_t remaining;
            };
            auto state = std::make_shared<State>(State{std::move(observer), count});
            return source.Subscribe(Observer<T>{[state](const T& value) {
                                                    if (state->remaining > 0) {
                                                        --state->remaining;
                                                        return;
                                                    }
                                                    state->downstream.onNext(value);
                                                },
                                                [state] { ForwardCompleted(state->downstream); }});
        });
    }

    // Drops a value equal to the one passed on just before it (the first always passes).
    Observable DistinctUntilChanged() const requires std::equality_comparable<T> {
        return Create([source = *this](Observer<T> observer) {
            struct State {
                Observer<T> downstream;
                std::optional<T> last;
            };
            auto state = std::make_shared<State>(State{std::move(observer), std::nullopt});
            return source.Subscribe(Observer<T>{[state](const T& value) {
                                                    if (state->last && *state->last == value) {
                                                        return;
                                                    }
                                                    state->last = value;
                                                    state->downstream.onNext(value);
                                                },
                                                [state] { ForwardCompleted(state->downstream); }});
        });
    }

    // For each value, subscribes to the stream the selector returns and passes on its values
    // (a continue-with). Inner subscriptions end with the outer subscription; the result completes
    // when the source and every inner stream have completed.
    template <typename Selector>
    requires std::invocable<Selector&, const T&>
    auto SelectMany(Selector selector) const {
        using Inner = std::remove_cvref_t<std::invoke_result_t<Selector&, const T&>>;
        using U = detail::ObservableValue<Inner>;
        return Observable<U>::Create([source = *this, selector = std::move(selector)](Observer<U> observer) {
            struct State {
                Observer<U> downstream;
                Selector selector;
                std::shared_ptr<CompositeDisposable> subscriptions = std::make_shared<CompositeDisposable>();
                std::size_t running = 1;  // the source, plus every inner stream not yet completed
                bool done = false;

                void EndOne() {
                    if (--running > 0 || done) {
                        return;
                    }
                    done = true;
                    detail::CallCompleted(downstream);
                    subscriptions->Dispose();
                }
            };
            struct InnerSlot {
                Disposable handle;
                bool ended = false;
            };
            auto state = std::make_shared<State>(State{std::move(observer), selector});
            Disposable outer =
                source.Subscribe(Observer<T>{[state](const T& value) {
                                                 if (state->done) {
                                                     return;
                                                 }
                                                 Observable<U> inner = state->selector(value);
                                                 ++state->running;
                                                 auto slot = std::make_shared<InnerSlot>();
                                                 Disposable handle = inner.Subscribe(Observer<U>{
                                                     [state](const U& innerValue) {
                                                         if (!state->done) {
                                                             state->downstream.onNext(innerValue);
                                                         }
                                                     },
                                                     [state, slot] {
                                                         if (slot->ended) {
                                                             return;
                                                         }
                                                         slot->ended = true;
                                                         state->subscriptions->Remove(slot->handle);
                                                         state->EndOne();
                                                     }});
                                                 if (slot->ended) {
                                                     handle.Dispose();
                                                 } else {
                                                     slot->handle = handle;
                                                     state->subscriptions->Add(std::move(handle));
                                                 }
                                             },
                                             [state] { state->EndOne(); }});
            state->subscriptions->Add(std::move(outer));
            return Disposable::FromIdempotent(state->subscriptions);
        });
    }

    // Collects values and passes them on as one batch each time the closing stream publishes.
    // A closing value with nothing collected passes nothing on (no empty batches: a consumer
    // that batches per frame would otherwise wake every frame). When either stream completes,
    // what is left is passed on and the result completes.
    template <typename C>
    Observable<std::vector<T>> Buffer(const Observable<C>& closing) const {
        return Observable<std::vector<T>>::Create([source = *this,
                                                   closing](Observer<std::vector<T>> observer) {
            struct State {
                Observer<std::vector<T>> downstream;
                std::vector<T> pending;
                bool done = false;
                std::shared_ptr<CompositeDisposable> subscriptions = std::make_shared<CompositeDisposable>();

                void Flush() {
                    if (pending.empty()) {
                        return;
                    }
                    std::vector<T> batch;
                    batch.swap(pending);
                    downstream.onNext(batch);
                }
                void Finish() {
                    if (done) {
                        return;
                    }
                    done = true;
                    if (!pending.empty()) {
                        std::vector<T> batch;
                        batch.swap(pending);
                        detail::Call(downstream.onNext, batch);
                    }
                    detail::CallCompleted(downstream);
                    subscriptions->Dispose();
                }
            };
            auto state = std::make_shared<State>(State{std::move(observer), {}});
            state->subscriptions->Add(source.Subscribe(Observer<T>{[state](const T& value) {
                                                                       if (!state->done) {
                                                                           state->pending.push_back(value);
                                                                       }
                                                                   },
                                                                   [state] { state->Finish(); }}));
            state->subscriptions->Add(closing.Subscribe(Observer<C>{[state](const C&) {
                                                                        if (!state->done) {
                                                                            state->Flush();
                                                                        }
                                                                    },
                                                                    [state] { state->Finish(); }}));
            return Disposable::FromIdempotent(state->subscriptions);
        });
    }

private:
    template <typename U>
    static void ForwardCompleted(const Observer<U>& observer) {
        if (observer.onCompleted) {
            observer.onCompleted();
        }
    }

    std::shared_ptr<const SubscribeFunction> subscribe_;
};

}  // namespace tobrins::platform::reactive
