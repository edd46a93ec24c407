#pragma once

#include <cstddef>
#include <iterator>
#include <span>

#include "config/VudovoravObjectConfig.h"

namespace tobrins::config {

// The parts of some stretches of a vudovorav level as one sequence: stretch by stretch, the parts
// each has, in the order empty, upgrade, heap, collector, vault. Nothing is copied or collected in
// advance: every iteration walks the stretches afresh, so the config must outlive the sequence.
class VudovoravObjectSequence {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = VudovoravEmptyConfig;
        using difference_type = std::ptrdiff_t;
        using pointer = const VudovoravEmptyConfig*;
        using reference = const VudovoravEmptyConfig&;

        Iterator() = default;

        reference operator*() const { return *Part(); }
        pointer operator->() const { return Part(); }
        Iterator& operator++() {
            ++part_;
            Settle();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }

        friend bool operator==(const Iterator& left, const Iterator& right) {
            return left.objects_.data() == right.objects_.data() && left.object_ == right.object_ &&
                   left.part_ == right.part_;
        }

    private:
        friend class VudovoravObjectSequence;
        static constexpr int PartCount = 5;

        Iterator(std::span<const VudovoravObjectConfig> objects, std::size_t object)
            : objects_(objects), object_(object) {
            Settle();
        }

        pointer Part() const {
            const VudovoravObjectConfig& object = objects_[object_];
            switch (part_) {
                case 0:
                    return object.Empty ? &*object.Empty : nullptr;
                case 1:
                    return object.Upgrade ? &*object.Upgrade : nullptr;
                case 2:
                    return object.Heap ? &*object.Heap : nullptr;
                case 3:
                    return object.Collector ? &*object.Collector : nullptr;
                default:
                    return object.Vault ? &*object.Vault : nullptr;
            }
        }

        // Moves on to the next part that is there, or to the end.
        void Settle() {
            while (object_ < objects_.size()) {
                for (; part_ < PartCount; ++part_) {
                    if (Part() != nullptr) {
                        return;
                    }
                }
                ++object_;
                part_ = 0;
            }
        }

        std::span<const VudovoravObjectConfig> objects_;
        std::size_t object_ = 0;
        int part_ = 0;
    };

    VudovoravObjectSequence() = default;
    explicit VudovoravObjectSequence(std::span<const VudovoravObjectConfig> objects) : objects_(objects) {}

    Iterator begin() const { return Iterator(objects_, 0); }
    Iterator end() const { return Iterator(objects_, objects_.size()); }
    bool empty() const { return begin() == end(); }

private:
    std::span<const VudovoravObjectConfig> objects_;
};

}  // namespace tobrins::config
