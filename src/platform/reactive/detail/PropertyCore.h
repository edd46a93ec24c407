#pragma once

#include <concepts>
#include <optional>
#include <utility>

#include "platform/reactive/detail/ObserverList.h"

namespace tobrins::platform::reactive::detail {

// The value and subscribers of a reactive property or value.
template <typename T>
class PropertyCore final : public ObserverList<T> {
public:
    explicit PropertyCore(std::optional<T> initial) : value_(std::move(initial)) {}

    const std::optional<T>& Value() const { return value_; }

    void Set(T value, bool force) {
        if constexpr (std::equality_comparable<T>) {
            if (!force && value_ && *value_ == value) {
                return;
            }
        }
        // Handlers get the argument, not the stored value: a handler that sets the property
        // again must not see its own argument change under it.
        value_ = value;
        this->PublishLatest(value);
    }

    // The current value, if any, goes to the new subscriber first.
    Disposable Subscribe(Observer<T> observer) {
        return this->Add(std::move(observer), [this](auto& feed) {
            if (value_) {
                const T current = *value_;
                feed(current);
            }
        });
    }

private:
    std::optional<T> value_;
};

}  // namespace tobrins::platform::reactive::detail
