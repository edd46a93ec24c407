#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/reactive/detail/PropertyCore.h"

namespace tobrins::platform::reactive {

// The read-only side of a ReactiveProperty: its current value, and a stream that delivers the
// current value at subscription and then every change. Copies are views of the same property
// and may outlive it: they then keep the last value and deliver nothing.
template <typename T>
class ReadOnlyReactiveProperty : public Observable<T> {
public:
    // The reference is valid until the property next changes.
    const T& Value() const { return *core_->Value(); }
    std::size_t ObserverCount() const { return core_->Count(); }

protected:
    explicit ReadOnlyReactiveProperty(std::shared_ptr<detail::PropertyCore<T>> core)
        : Observable<T>(detail::ObservableOf(core)), core_(std::move(core)) {}

    std::shared_ptr<detail::PropertyCore<T>> core_;
};

}  // namespace tobrins::platform::reactive
