#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/reactive/CollectionEvents.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/reactive/detail/HandlerFailure.h"

namespace tobrins::platform::reactive {

// A list that publishes its changes. Each change is made first and published after, so a handler
// sees the list as changed: an add publishes ObserveAdd and then ObserveCountChanged, a removal
// ObserveRemove and then the count, a replacement only ObserveReplace. Clear publishes
// ObserveReset and then the count (when there was anything), not one removal per item.
// A bad index is logged and changes nothing. Delivery rules are those of Subject.
template <typename T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    // The items are there from the start; nothing is published for them.
    explicit ReactiveCollection(std::vector<T> items) : items_(std::move(items)), count_(items_.size()) {}
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const T& operator[](std::size_t index) const { return items_[index]; }
    const std::vector<T>& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    std::optional<std::size_t> IndexOf(const T& item) const requires std::equality_comparable<T> {
        const auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(it - items_.begin());
    }
    bool Contains(const T& item) const requires std::equality_comparable<T> {
        return IndexOf(item).has_value();
    }

    void Add(T item) { InsertAt(items_.size(), std::move(item)); }

    // index may be Count() (append); beyond that nothing is inserted.
    bool Insert(std::size_t index, T item) {
        if (index > items_.size()) {
            detail::ReportIndexOutOfRange("ReactiveCollection::Insert", index, items_.size());
            return false;
        }
        InsertAt(index, std::move(item));
        return true;
    }

    // Removes the first equal item.
    bool Remove(const T& item) requires std::equality_comparable<T> {
        const auto index = IndexOf(item);
        if (!index) {
            return false;
        }
        RemoveAtChecked(*index);
        return true;
    }

    bool RemoveAt(std::size_t index) {
        if (index >= items_.size()) {
            detail::ReportIndexOutOfRange("ReactiveCollection::RemoveAt", index, items_.size());
            return false;
        }
        RemoveAtChecked(index);
        return true;
    }

    // Publishes even when the new item equals the old one: the slot was written.
    bool Replace(std::size_t index, T item) {
        if (index >= items_.size()) {
            detail::ReportIndexOutOfRange("ReactiveCollection::Replace", index, items_.size());
            return false;
        }
        T old = std::exchange(items_[index], item);
        replace_.OnNext(CollectionReplaceEvent<T>{index, std::move(old), std::move(item)});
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

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return add_; }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return remove_; }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return replace_; }
    Observable<Unit> ObserveReset() const { return reset_; }

    // Every change of the count; with notifyCurrentCount the current count comes first, at once.
    Observable<std::size_t> ObserveCountChanged(bool notifyCurrentCount = false) const {
        if (notifyCurrentCount) {
            return count_;
        }
        return count_.Skip(1);
    }

private:
    void InsertAt(std::size_t index, T item) {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
        add_.OnNext(CollectionAddEvent<T>{index, std::move(item)});
        count_.SetValue(items_.size());
    }

    void RemoveAtChecked(std::size_t index) {
        T removed = std::move(items_[index]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        remove_.OnNext(CollectionRemoveEvent<T>{index, std::move(removed)});
        count_.SetValue(items_.size());
    }

    std::vector<T> items_;
    Subject<CollectionAddEvent<T>> add_;
    Subject<CollectionRemoveEvent<T>> remove_;
    Subject<CollectionReplaceEvent<T>> replace_;
    Subject<Unit> reset_;
    // Its equal-value rule is exactly "publish only when the count changed".
    ReactiveProperty<std::size_t> count_{0};
};

}  // namespace tobrins::platform::reactive
