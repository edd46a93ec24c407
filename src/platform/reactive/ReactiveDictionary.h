#pragma once

#include <cstddef>
#include <map>
#include <utility>

#include "platform/reactive/DictionaryEvents.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::platform::reactive {

// A map that publishes its changes; iteration is in key order, so what is built from it does
// not depend on insertion history. Each change is made first and published after: an add
// publishes ObserveAdd then ObserveCountChanged, a removal ObserveRemove then the count,
// Set on an existing key ObserveReplace. Clear publishes ObserveReset and then the count.
// Delivery rules are those of Subject.
template <typename K, typename V>
class ReactiveDictionary {
public:
    using Map = std::map<K, V>;

    ReactiveDictionary() = default;
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    bool ContainsKey(const K& key) const { return items_.contains(key); }
    // nullptr when absent; valid until the entry changes.
    const V* Find(const K& key) const {
        const auto it = items_.find(key);
        return it == items_.end() ? nullptr : &it->second;
    }
    const Map& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // False, and nothing changes, when the key is present.
    bool Add(K key, V value) {
        const auto [it, added] = items_.try_emplace(std::move(key), value);
        if (!added) {
            return false;
        }
        add_.OnNext(DictionaryAddEvent<K, V>{it->first, std::move(value)});
        count_.SetValue(items_.size());
        return true;
    }

    // Adds, or replaces the value of a present key (which publishes even when it is equal).
    void Set(K key, V value) {
        const auto it = items_.find(key);
        if (it == items_.end()) {
            Add(std::move(key), std::move(value));
            return;
        }
        V old = std::exchange(it->second, value);
        replace_.OnNext(DictionaryReplaceEvent<K, V>{std::move(key), std::move(old), std::move(value)});
    }

    bool Remove(const K& key) {
        const auto it = items_.find(key);
        if (it == items_.end()) {
            return false;
        }
        auto node = items_.extract(it);
        remove_.OnNext(DictionaryRemoveEvent<K, V>{std::move(node.key()), std::move(node.mapped())});
        count_.SetValue(items_.size());
        return true;
    }

    void Clear() {
        const bool hadItems = !items_.empty();
        items_.clear();
        reset_.OnNext();
        if (hadItems) {
            count_.SetValue(0);
        }
    }

    Observable<DictionaryAddEvent<K, V>> ObserveAdd() const { return add_; }
    Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const { return remove_; }
    Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const { return replace_; }
    Observable<Unit> ObserveReset() const { return reset_; }

    // Every change of the count; with notifyCurrentCount the current count comes first, at once.
    Observable<std::size_t> ObserveCountChanged(bool notifyCurrentCount = false) const {
        if (notifyCurrentCount) {
            return count_;
        }
        return count_.Skip(1);
    }

private:
    Map items_;
    Subject<DictionaryAddEvent<K, V>> add_;
    Subject<DictionaryRemoveEvent<K, V>> remove_;
    Subject<DictionaryReplaceEvent<K, V>> replace_;
    Subject<Unit> reset_;
    ReactiveProperty<std::size_t> count_{0};
};

}  // namespace tobrins::platform::reactive
