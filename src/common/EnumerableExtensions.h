#pragma once

#include <ranges>
#include <string>

#include "common/IEnumerableExtensions.h"

namespace tobrins::common {

struct EnumerableExtensions {
    // "a, b, c"; empty for an empty sequence.
    template <std::ranges::input_range Sequence>
    static std::string ToReadable(const Sequence& sequence) {
        return IEnumerableExtensions::Join(sequence, [](const auto& item) -> decltype(auto) { return item; });
    }
};

}  // namespace tobrins::common
