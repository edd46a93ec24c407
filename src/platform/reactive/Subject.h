#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/reactive/detail/ObserverList.h"

namespace tobrins::platform::reactive {

// A hot stream that its owner publishes on; hand out the Observable side (AsObservable, or pass
// the subject where an Observable is taken) to keep publishing private.
//
// Rules of delivery (synchronous, in subscription order, depth first):
// - A subscriber added during a delivery does not get the value being delivered.
// - A subscriber disposed during a delivery does not get it either if not yet reached.
// - A value published from inside a handler reaches every subscriber first; then the outer
//   delivery goes on with the subscribers it had not reached yet.
// - OnCompleted from inside a handler tells everyone at once; the rest of the outer value is
//   not delivered after the completion.
// - A handler that throws is logged (Logger::Exception) and the others still get the value.
// - Disposing or destroying the subject releases every subscriber without completing it; their
//   handles stay harmless to dispose. A subject may be destroyed by one of its own handlers.
// - After OnCompleted, a new subscriber is completed at once; after Dispose, it gets nothing.
template <typename T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<detail::ObserverList<T>>()) {}
    ~Subject() {
        if (core_) {
            auto* core = core_.get();
            core->ReleaseOwner(std::move(core_));
        }
    }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    // A moved-from subject may only be destroyed.
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&&) = delete;

    void OnNext(const T& value) { core_->Publish(value); }
    void OnNext() requires std::same_as<T, Unit> { core_->Publish(Unit{}); }
    void OnCompleted() { core_->Complete(); }

    void Dispose() {
        const auto core = core_;  // releasing subscribers may end this subject's owner
        core->Dispose();
    }

    bool HasObservers() const { return core_->Count() > 0; }
    std::size_t ObserverCount() const { return core_->Count(); }
    bool IsCompleted() const { return core_->IsCompleted(); }
    bool IsDisposed() const { return core_->IsDisposed(); }

private:
    explicit Subject(std::shared_ptr<detail::ObserverList<T>> core)
        : Observable<T>(detail::ObservableOf(core)), core_(std::move(core)) {}

    std::shared_ptr<detail::ObserverList<T>> core_;
};

}  // namespace tobrins::platform::reactive
