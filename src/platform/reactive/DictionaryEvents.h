/*
 * Plain records of a key being added, removed or replaced, each equal to another when all its
 * fields are equal.
 */
#pragma once

namespace tobrins::platform::reactive {

// What a ReactiveDictionary publishes.
template <typename K, typename V>
struct DictionaryAddEvent {
    K key;
    V value;
    // If K or V has no operator==, this comparison is deleted but the struct stays usable.
    friend bool operator==(const DictionaryAddEvent&, const DictionaryAddEvent&) = default;
};

template <typename K, typename V>
struct DictionaryRemoveEvent {
    K key;
    V value;
    friend bool operator==(const DictionaryRemoveEvent&, const DictionaryRemoveEvent&) = default;
};

template <typename K, typename V>
struct DictionaryReplaceEvent {
    K key;
    V oldValue;
    V newValue;
    friend bool operator==(const DictionaryReplaceEvent&, const DictionaryReplaceEvent&) = default;
};

}  // namespace tobrins::platform::reactive
