#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"

namespace tobrins::common {

// Subscribing a callback that only needs to know that something was published. A missing callback
// is a programming error and fails at once, before anything is invoked or subscribed.
struct ObservableExtensions {
    template <typename T>
    static platform::reactive::Disposable Subscribe(const platform::reactive::Observable<T>& source,
                                                    std::function<void()> onNext) {
        RequireCallback(onNext);
        return source.Subscribe([onNext = std::move(onNext)](const T&) { onNext(); });
    }

    template <typename T>
    static void Subscribe(const platform::reactive::Observable<T>& source, std::function<void()> onNext,
                          platform::reactive::CompositeDisposable& collection) {
        collection.Add(Subscribe(source, std::move(onNext)));
    }

    // Calls onNext once at once, then on every value.
    template <typename T>
    static platform::reactive::Disposable SubscribeAndInvoke(const platform::reactive::Observable<T>& source,
                                                             std::function<void()> onNext) {
        RequireCallback(onNext);
        onNext();
        return Subscribe(source, std::move(onNext));
    }

    template <typename T>
    static void SubscribeAndInvoke(const platform::reactive::Observable<T>& source,
                                   std::function<void()> onNext,
                                   platform::reactive::CompositeDisposable& collection) {
        collection.Add(SubscribeAndInvoke(source, std::move(onNext)));
    }

private:
    static void RequireCallback(const std::function<void()>& onNext) {
        if (!onNext) {
            throw std::invalid_argument("argument onNext is missing");
        }
    }
};

}  // namespace tobrins::common
