#pragma once

#include <cstddef>

namespace tobrins::platform::reactive {

// What a ReactiveCollection publishes; index is the item's position at the time of the change.
template <typename T>
struct CollectionAddEvent {
    std::size_t index;
    T value;
    friend bool operator==(const CollectionAddEvent&, const CollectionAddEvent&) = default;
};

template <typename T>
struct CollectionRemoveEvent {
    std::size_t index;
    T value;
    friend bool operator==(const CollectionRemoveEvent&, const CollectionRemoveEvent&) = default;
};

template <typename T>
struct CollectionReplaceEvent {
    std::size_t index;
    T oldValue;
    T newValue;
    friend bool operator==(const CollectionReplaceEvent&, const CollectionReplaceEvent&) = default;
};

}  // namespace tobrins::platform::reactive
