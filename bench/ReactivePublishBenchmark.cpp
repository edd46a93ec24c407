/*
 * Times how long it takes to publish values to subscribers through subjects, reactive properties,
 * an operator chain and plain events, and to subscribe and dispose again. Except for that last
 * case, each benchmark subscribes before its timed loop, so the loop holds the publish call alone.
 * Handlers add to a local captured by reference, and DoNotOptimize on that local afterwards keeps
 * the compiler from dropping their work. Where an Arg is given, it is the number of subscribers.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace {

using tobrins::platform::reactive::CompositeDisposable;
using tobrins::platform::reactive::Event;
using tobrins::platform::reactive::ReactiveProperty;
using tobrins::platform::reactive::Subject;
using tobrins::platform::reactive::Unit;

void PublishToSubscribers(benchmark::State& state) {
    Subject<int> subject;
    // Declared after the subject, so it is destroyed first, while the subject still exists.
    CompositeDisposable subscriptions;
    long long sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        subject.Subscribe([&sum](int value) { sum += value; }).AddTo(subscriptions);
    }
    int value = 0;
    for (auto _ : state) {
        subject.OnNext(++value);
    }
    benchmark::DoNotOptimize(sum);
    // One item is one handler call, so the rate can be compared across subscriber counts: 10
    // publishes to 100 subscribers count as 1000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PublishToSubscribers)->Arg(1)->Arg(10)->Arg(100);

void PublishUnitToActions(benchmark::State& state) {
    Subject<Unit> ticks;
    CompositeDisposable subscriptions;
    long long calls = 0;
    for (int i = 0; i < state.range(0); ++i) {
        ticks.Subscribe([&calls] { ++calls; }).AddTo(subscriptions);
    }
    for (auto _ : state) {
        ticks.OnNext();
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(PublishUnitToActions)->Arg(1)->Arg(100);

void SetReactiveProperty(benchmark::State& state) {
    ReactiveProperty<int> property(0);
    CompositeDisposable subscriptions;
    long long sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        property.Subscribe([&sum](int value) { sum += value; }).AddTo(subscriptions);
    }
    int value = 0;
    for (auto _ : state) {
        // The increment makes each value differ from the one before, so no set in this loop
        // repeats the current value.
        property.SetValue(++value);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(SetReactiveProperty)->Arg(1)->Arg(10);

void SetReactivePropertyToTheSameValue(benchmark::State& state) {
    ReactiveProperty<int> property(7);
    CompositeDisposable subscriptions;
    long long calls = 0;
    property.Subscribe([&calls](int) { ++calls; }).AddTo(subscriptions);
    for (auto _ : state) {
        // The property was created with 7, so this times a set that changes nothing.
        property.SetValue(7);
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(SetReactivePropertyToTheSameValue);

void PublishThroughOperatorChain(benchmark::State& state) {
    Subject<int> subject;
    CompositeDisposable subscriptions;
    long long sum = 0;
    // Publishing 1, 2, 3, 4 lets 2 and 4 past Where, and Select makes them 6 and 12. They differ,
    // so DistinctUntilChanged passes both; Skip drops the 6, and the sum receives 12. Odd values
    // stop at the first operator, so half of the publishes run the full chain.
    subject.Where([](int value) { return value % 2 == 0; })
        .Select([](int value) { return value * 3; })
        .DistinctUntilChanged()
        .Skip(1)
        .Subscribe([&sum](int value) { sum += value; })
        .AddTo(subscriptions);
    int value = 0;
    for (auto _ : state) {
        subject.OnNext(++value);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(PublishThroughOperatorChain);

void InvokeEvent(benchmark::State& state) {
    Event<int> event;
    long long sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        event.Add([&sum](int value) { sum += value; });
    }
    int value = 0;
    for (auto _ : state) {
        event.Invoke(++value);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(InvokeEvent)->Arg(1)->Arg(10);

void SubscribeAndDispose(benchmark::State& state) {
    Subject<int> subject;
    for (auto _ : state) {
        subject.Subscribe([](int) {}).Dispose();
    }
}
BENCHMARK(SubscribeAndDispose);

}  // namespace
