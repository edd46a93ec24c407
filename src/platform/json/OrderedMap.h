/*
 * Pairs a linked list, which holds the entries in order, with a tree index from each key to its
 * list iterator. Iteration and equality use the list alone, while lookups go through the index and
 * then straight to the entry. Whatever adds or removes an entry has to change both, or a lookup
 * would miss the entry or follow a dead iterator. Each key is therefore stored twice, and K has to
 * be copyable.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace tobrins::platform::json {

// A map that keeps its entries in insertion order: read from a file, it iterates in the
// file's key order, and it writes them back in that order. Replacing the value of a key keeps
// the key's place. Lookup is logarithmic; keys need operator<.
template <typename K, typename V>
class OrderedMap {
    using List = std::list<std::pair<const K, V>>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;
    using size_type = std::size_t;

    OrderedMap() = default;
    // Entries go in one by one, so a repeated key keeps its first place and takes its last value:
    // {a,1}, {b,2}, {a,3} iterates as a=3, b=2.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            insert_or_assign(key, value);
        }
    }
    // Only the list is copied: the other map's index holds iterators into its own list, so a fresh
    // index is built over the new entries.
    OrderedMap(const OrderedMap& other) : entries_(other.entries_) { Reindex(); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            *this = OrderedMap(other);  // the entries' keys are const, so copy, then move in
        }
        return *this;
    }
    // Moving a std::list keeps its iterators valid, so the index moves along.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    size_type size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator find(const K& key) {
        auto found = index_.find(key);
        return found == index_.end() ? entries_.end() : found->second;
    }
    const_iterator find(const K& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? entries_.end() : const_iterator(found->second);
    }
    bool contains(const K& key) const { return index_.count(key) != 0; }
    size_type count(const K& key) const { return index_.count(key); }

    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    const V& at(const K& key) const {
        auto found = index_.find(key);
        if (found == index_.end()) {
            throw std::out_of_range("OrderedMap::at: no such key");
        }
        return found->second->second;
    }

    // A missing key is added at the end with a value-initialised V, for example 0 for an int; an
    // existing value is returned untouched.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    template <typename... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        if (auto found = index_.find(key); found != index_.end()) {
            return {found->second, false};
        }
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        auto added = std::prev(entries_.end());
        index_.emplace(key, added);
        return {added, true};
    }

    template <typename M>
    std::pair<iterator, bool> insert_or_assign(K key, M&& value) {
        if (auto found = index_.find(key); found != index_.end()) {
            found->second->second = std::forward<M>(value);
            return {found->second, false};
        }
        // The key is copied here and moved only by the index insert below, since both containers
        // need one.
        entries_.emplace_back(key, std::forward<M>(value));
        auto added = std::prev(entries_.end());
        index_.emplace(std::move(key), added);
        return {added, true};
    }

    iterator erase(const_iterator position) {
        // The index entry goes first, because position->first lives in the list node that the next
        // line destroys; position must not be end().
        index_.erase(position->first);
        return entries_.erase(position);
    }
    size_type erase(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) {
            return 0;
        }
        // The caller's key may refer into this very entry, so from here on only the found iterator
        // is used, not key.
        entries_.erase(found->second);
        index_.erase(found);
        return 1;
    }

    void clear() {
        index_.clear();
        entries_.clear();
    }

    // Equal when they hold the same entries in the same order.
    friend bool operator==(const OrderedMap& left, const OrderedMap& right) {
        return left.entries_ == right.entries_;
    }

private:
    void Reindex() {
        index_.clear();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            index_.emplace(entry->first, entry);
        }
    }

    List entries_;
    // The stored iterators stay valid while other entries are added or erased, a guarantee
    // std::list gives and std::vector does not.
    std::map<K, iterator> index_;
};

}  // namespace tobrins::platform::json
