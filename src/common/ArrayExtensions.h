#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "platform/device/RandomSource.h"

namespace tobrins::common {

struct ArrayExtensions {
    // A random element, the index drawn from the shared random source; the default value for an
    // empty sequence. A sequence without random access is copied first.
    template <std::ranges::input_range Sequence>
    static std::ranges::range_value_t<Sequence> GetRandom(const Sequence& sequence) {
        if constexpr (std::ranges::random_access_range<const Sequence> &&
                      std::ranges::sized_range<const Sequence>) {
            const auto count = std::ranges::size(sequence);
            if (count == 0) {
                return {};
            }
            const auto index = platform::device::RandomSource::Current().NextInt(0, ClampCount(count));
            return std::ranges::begin(sequence)[index];
        } else {
            const std::vector<std::ranges::range_value_t<Sequence>> copy(std::ranges::begin(sequence),
                                                                         std::ranges::end(sequence));
            return GetRandom(copy);
        }
    }

    // The element at the index moved into range: past the end reads the last, below zero the first.
    // An empty list has nothing to read: std::out_of_range.
    template <std::ranges::random_access_range List>
    requires std::ranges::sized_range<const List>
    static decltype(auto) GetValueClamped(const List& list, std::int64_t index) {
        const auto count = static_cast<std::int64_t>(std::ranges::size(list));
        if (count == 0) {
            throw std::out_of_range("GetValueClamped: the list is empty");
        }
        const std::int64_t clamped = index < 0 ? 0 : (index >= count ? count - 1 : index);
        return std::ranges::begin(list)[clamped];
    }

private:
    template <typename Count>
    static std::int32_t ClampCount(Count count) {
        constexpr auto kMax = static_cast<std::uint64_t>(INT32_MAX);
        return static_cast<std::uint64_t>(count) > kMax ? INT32_MAX : static_cast<std::int32_t>(count);
    }
};

}  // namespace tobrins::common
