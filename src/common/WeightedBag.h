#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/device/RandomSource.h"

namespace tobrins::common {

// The game's weighted random choice (chest contents, wheel, mystery barrels, random cards, ...).
// A dictionary from items to weights that keeps insertion order: the first entry owns the lowest
// part of the range, so a bag draws the same way for the same generator every time.
// Weights are expected to be zero or positive; an entry of weight zero is never drawn.
template <typename T>
class WeightedBag {
public:
    using Entry = std::pair<T, float>;
    // Uniform numbers in [0, 1), one per draw.
    using UniformSource = std::function<double()>;

    // A bag with a generator of its own, seeded from the operating system.
    WeightedBag() : random_(OwnGenerator()) {}

    // A bag that draws from the given numbers; an empty function means a generator of its own.
    explicit WeightedBag(UniformSource random) : random_(random ? std::move(random) : OwnGenerator()) {}

    // The pairs of wrapped, in that container's own order.
    template <typename Pairs>
    explicit WeightedBag(const Pairs& wrapped, UniformSource random = {}) : WeightedBag(std::move(random)) {
        for (const auto& [item, weight] : wrapped) {
            Add(item, weight);
        }
    }

    // Draws from the source, which the caller keeps alive as long as the bag.
    static UniformSource From(platform::device::RandomSource& source) {
        return [&source] { return NextDouble(source); };
    }

    // A new item goes to the end of the order. An item already present is a programming error,
    // as for any dictionary: std::invalid_argument.
    void Add(const T& item, float weight) {
        if (Find(item) != nullptr) {
            throw std::invalid_argument("WeightedBag: the item is already in the bag");
        }
        entries_.emplace_back(item, weight);
    }
    // Adds the item, or changes its weight where it stands.
    void Set(const T& item, float weight) {
        if (Entry* entry = Find(item)) {
            entry->second = weight;
        } else {
            entries_.emplace_back(item, weight);
        }
    }
    void Clear() { entries_.clear(); }

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    bool Contains(const T& item) const { return Find(item) != nullptr; }
    // The weight of the item, or nothing when it is not in the bag.
    const float* TryGetWeight(const T& item) const {
        const Entry* entry = Find(item);
        return entry != nullptr ? &entry->second : nullptr;
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // The sum of the weights, added in double precision and kept in single precision.
    float TotalWeight() const {
        double total = 0.0;
        for (const Entry& entry : entries_) {
            total += entry.second;
        }
        return static_cast<float>(total);
    }

    // Draws one item, each with the chance weight / total. False, with the default item, when there
    // is nothing to draw (an empty bag, or no positive total); then no number is drawn.
    bool GetFromBag(T& weightedItem) {
        const float total = TotalWeight();
        if (!(total > 0.0f)) {
            weightedItem = T{};
            return false;
        }
        const double value = random_() * static_cast<double>(total);
        if (LookupFromTable(value, weightedItem)) {
            return true;
        }
        // The walk adds in single precision and can end just below the total, leaving a sliver
        // of the range to no entry; that sliver belongs to the last entry that can be drawn.
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->second > 0.0f) {
                weightedItem = it->first;
                return true;
            }
        }
        weightedItem = T{};
        return false;
    }

    // The walk of a draw for a value in [0, total): the first entry whose running sum lies above
    // the value. A value equal to a running sum belongs to the next entry. False, with the default
    // item, for a value beyond the walk.
    bool LookupFromTable(double value, T& weightedItem) const {
        float running = 0.0f;
        for (const Entry& entry : entries_) {
            running += entry.second;
            if (value < static_cast<double>(running)) {
                weightedItem = entry.first;
                return true;
            }
        }
        weightedItem = T{};
        return false;
    }

private:
    static double NextDouble(platform::device::RandomSource& source) {
        // 53 random bits, the whole precision of a double, scaled into [0, 1).
        const std::uint64_t high = source.NextUInt32() >> 5;
        const std::uint64_t low = source.NextUInt32() >> 6;
        return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
    }

    static UniformSource OwnGenerator() {
        auto source = std::make_shared<platform::device::RandomSource>();
        return [source] { return NextDouble(*source); };
    }

    Entry* Find(const T& item) { return FindIn(entries_, item); }
    const Entry* Find(const T& item) const { return FindIn(entries_, item); }

    template <typename Entries>
    static auto* FindIn(Entries& entries, const T& item) {
        decltype(&entries.front()) found = nullptr;
        for (auto& entry : entries) {
            if (entry.first == item) {
                found = &entry;
                break;
            }
        }
        return found;
    }

    UniformSource random_;
    std::vector<Entry> entries_;
};

}  // namespace tobrins::common
