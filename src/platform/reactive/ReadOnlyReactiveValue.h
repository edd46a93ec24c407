#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/reactive/detail/PropertyCore.h"

namespace tobrins::platform::reactive {

// The read-only side of a ReactiveValue: its value if it has one, and a stream that delivers the
// value at subscription when there is one, then every change. Copies are views of the same value.
template <typename T>
class ReadOnlyReactiveValue : public Observable<T> {
public:
    bool HasValue() const { return core_->Value().has_value(); }
    // The reference is valid until the value next changes.
    const std::optional<T>& Value() const { return core_->Value(); }
    std::size_t ObserverCount() const { return core_->Count(); }

protected:
    explicit ReadOnlyReactiveValue(std::shared_ptr<detail::PropertyCore<T>> core)
        : Observable<T>(detail::ObservableOf(core)), core_(std::move(core)) {}

    std::shared_ptr<detail::PropertyCore<T>> core_;
};

}  // namespace tobrins::platform::reactive
