#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <utility>

#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/detail/PropertyCore.h"

namespace tobrins::platform::reactive {

// A value that announces its changes. Subscribing delivers the current value at once, then
// every change; setting a value equal to the current one notifies nobody (SetValueAndForceNotify
// does). Hand out the read-only side as `const ReadOnlyReactiveProperty<T>&` or AsReadOnly().
//
// Delivery rules are those of Subject, with one difference for state: when a handler sets the
// property again, the new value reaches every subscriber at once and the delivery of the older
// value stops there, since everyone it had not reached is already up to date. So each subscriber
// sees values in order and always ends on the current one (it may skip one that was overtaken).
// Dispose, or destroying the property, releases the subscribers; views keep the last value.
template <typename T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() requires std::default_initializable<T> : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial)
        : ReadOnlyReactiveProperty<T>(
              std::make_shared<detail::PropertyCore<T>>(std::optional<T>(std::move(initial)))) {}
    ~ReactiveProperty() {
        if (this->core_) {
            auto* core = this->core_.get();
            core->ReleaseOwner(std::move(this->core_));
        }
    }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    // A moved-from property may only be destroyed.
    ReactiveProperty(ReactiveProperty&&) noexcept = default;
    ReactiveProperty& operator=(ReactiveProperty&&) = delete;

    // Types without == can only be set with SetValueAndForceNotify.
    void SetValue(T value) requires std::equality_comparable<T> { this->core_->Set(std::move(value), false); }
    void SetValueAndForceNotify(T value) { this->core_->Set(std::move(value), true); }

    ReadOnlyReactiveProperty<T> AsReadOnly() const { return *this; }

    void Dispose() {
        const auto core = this->core_;
        core->Dispose();
    }
};

}  // namespace tobrins::platform::reactive
