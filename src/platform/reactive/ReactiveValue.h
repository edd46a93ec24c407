#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <utility>

#include "platform/reactive/ReadOnlyReactiveValue.h"
#include "platform/reactive/detail/PropertyCore.h"

namespace tobrins::platform::reactive {

// A ReactiveProperty that starts without a value: subscribers get nothing until the first set,
// which always notifies; from then on it behaves as a ReactiveProperty (same delivery rules).
template <typename T>
class ReactiveValue : public ReadOnlyReactiveValue<T> {
public:
    ReactiveValue() : ReadOnlyReactiveValue<T>(std::make_shared<detail::PropertyCore<T>>(std::nullopt)) {}
    ~ReactiveValue() {
        if (this->core_) {
            auto* core = this->core_.get();
            core->ReleaseOwner(std::move(this->core_));
        }
    }
    ReactiveValue(const ReactiveValue&) = delete;
    ReactiveValue& operator=(const ReactiveValue&) = delete;
    // A moved-from value may only be destroyed.
    ReactiveValue(ReactiveValue&&) noexcept = default;
    ReactiveValue& operator=(ReactiveValue&&) = delete;

    void SetValue(T value) requires std::equality_comparable<T> { this->core_->Set(std::move(value), false); }
    void SetValueAndForceNotify(T value) { this->core_->Set(std::move(value), true); }

    ReadOnlyReactiveValue<T> AsReadOnly() const { return *this; }

    void Dispose() {
        const auto core = this->core_;
        core->Dispose();
    }
};

}  // namespace tobrins::platform::reactive
