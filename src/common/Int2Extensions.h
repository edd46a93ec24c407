#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "common/Int2.h"

namespace tobrins::common {

// Every cell of a grid of the given size, x in the outer loop and y in the inner one:
// (0, 0), (0, 1), ..., (0, h - 1), (1, 0), ... Computed as it is walked; each walk starts at (0, 0).
class GridPositions {
public:
    class Iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::forward_iterator_tag;
        using value_type = Int2;
        using difference_type = std::ptrdiff_t;
        using reference = Int2;
        using pointer = void;

        Iterator() = default;
        Iterator(Int2 cell, std::int32_t height) : cell_(cell), height_(height) {}

        Int2 operator*() const { return cell_; }
        Iterator& operator++() {
            if (++cell_.y == height_) {
                cell_.y = 0;
                ++cell_.x;
            }
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.cell_ == b.cell_; }

    private:
        Int2 cell_;
        std::int32_t height_ = 0;
    };

    explicit GridPositions(Int2 size) : size_(size) {}

    bool Empty() const { return size_.x <= 0 || size_.y <= 0; }
    Iterator begin() const { return Empty() ? end() : Iterator({0, 0}, size_.y); }
    Iterator end() const { return Iterator({Empty() ? 0 : size_.x, 0}, size_.y); }

private:
    Int2 size_;
};

struct Int2Extensions {
    // Empties the caller's list, then adds right, left, up and down of the cell, in that order.
    // The list is reused so that hot paths do not allocate.
    static std::vector<Int2>& GetNeighbors(Int2 position, std::vector<Int2>& result);
    static GridPositions GetAllPositions(Int2 size) { return GridPositions(size); }
};

}  // namespace tobrins::common
