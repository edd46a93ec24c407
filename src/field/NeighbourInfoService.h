#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>

#include "common/Direction.h"
#include "common/Int2.h"
#include "field/Field.h"
#include "field/FieldExtensions.h"
#include "field/NeighbourInfo.h"

namespace tobrins::field {

// The neighbour questions of the grid, always in one order of sides, so that every caller breaks
// ties the same way: up, left, right, down.
class NeighbourInfoService {
public:
    static constexpr std::array<common::Direction, 4> Order{
        common::Direction::Up, common::Direction::Left, common::Direction::Right, common::Direction::Down};

    explicit NeighbourInfoService(const Field& field) : field_(field) {}

    // The lazily searched neighbours of one cell; every walk asks the field again.
    template <typename T>
    class Neighbours {
    public:
        class Iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = NeighbourInfo<T>;
            using difference_type = std::ptrdiff_t;
            using pointer = const NeighbourInfo<T>*;
            using reference = const NeighbourInfo<T>&;

            Iterator() = default;
            Iterator(const Iterator&) = default;
            // By hand, since a found neighbour is immutable.
            Iterator& operator=(const Iterator& other) {
                if (this != &other) {
                    service_ = other.service_;
                    origin_ = other.origin_;
                    next_ = other.next_;
                    current_.reset();
                    if (other.current_) {
                        current_.emplace(*other.current_);
                    }
                }
                return *this;
            }
            Iterator(const NeighbourInfoService* service, common::Int2 origin)
                : service_(service), origin_(origin) {
                Advance();
            }

            reference operator*() const { return *current_; }
            pointer operator->() const { return &*current_; }
            Iterator& operator++() {
                Advance();
                return *this;
            }
            void operator++(int) { Advance(); }
            friend bool operator==(const Iterator& left, const Iterator& right) {
                return left.AtEnd() == right.AtEnd() && (left.AtEnd() || left.next_ == right.next_);
            }

        private:
            bool AtEnd() const { return !current_.has_value(); }
            void Advance() {
                current_.reset();
                while (service_ != nullptr && next_ < Order.size()) {
                    const common::Direction direction = Order[next_++];
                    std::shared_ptr<T> neighbour;
                    if (service_->TryInDirection<T>(origin_, direction, neighbour)) {
                        current_.emplace(NeighbourInfo<T>{direction, std::move(neighbour)});
                        return;
                    }
                }
            }

            const NeighbourInfoService* service_ = nullptr;
            common::Int2 origin_;
            std::size_t next_ = 0;
            std::optional<NeighbourInfo<T>> current_;
        };

        Neighbours(const NeighbourInfoService& service, common::Int2 origin)
            : service_(&service), origin_(origin) {}
        Iterator begin() const { return Iterator(service_, origin_); }
        Iterator end() const { return Iterator(); }

    private:
        const NeighbourInfoService* service_;
        common::Int2 origin_;
    };

    // The four cells around the origin: up, left, right, down. Cells outside the grid are given as
    // they are.
    static std::array<common::Int2, 4> GetNeighbourCoords(common::Int2 origin);
    // The four above, then up-left, up-right, down-left, down-right.
    static std::array<common::Int2, 8> GetNeighbourCoordsWithDiagonals(common::Int2 origin);
    // The side of the first of the target's cells that lies next to the origin; Up when none does.
    static common::Direction GetDirection(common::Int2 origin, const Entity& target);

    // The first entity on the cell beside the origin that is a T (or derives from one); only cells of
    // the playable area are searched.
    template <typename T>
    bool TryInDirection(common::Int2 origin, common::Direction direction,
                        std::shared_ptr<T>& neighbour) const {
        return FieldExtensions::TryGet<T>(field_, origin + Step(direction), neighbour);
    }

    // One element for each side, up, left, right, down, where TryInDirection finds a T.
    template <typename T>
    Neighbours<T> TryAll(common::Int2 origin) const {
        return Neighbours<T>(*this, origin);
    }

private:
    static common::Int2 Step(common::Direction direction);

    const Field& field_;
};

}  // namespace tobrins::field
