#pragma once

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::common {

// Base of the services that only wire subscriptions: they create them in Subscribe, into the
// collection they are given, and the base releases them all on Dispose. The collection is cleared
// rather than disposed, so a service may be initialised again after Dispose.
class Subscriber : public platform::reactive::IDisposable {
public:
    Subscriber() = default;
    ~Subscriber() override = default;
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;

    virtual void Initialize();

    // Runs Unsubscribe, then releases every subscription even when Unsubscribe failed; that
    // failure then reaches the caller.
    void Dispose() override;

    const platform::reactive::CompositeDisposable& Disposable() const { return disposable_; }

protected:
    virtual void Subscribe(platform::reactive::CompositeDisposable& disposable);
    // For what a subclass holds outside the collection.
    virtual void Unsubscribe();

private:
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::common
