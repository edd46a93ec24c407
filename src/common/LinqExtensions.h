#pragma once

#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace tobrins::common {

// The element with the largest or smallest key. The selector runs once per element; ties keep the
// earliest element. The comparer is a less-than on keys (the keys' own order when not given).
// An empty function given as comparer means the keys' own order. An empty source fails with
// std::logic_error "Sequence contains no elements", an empty selector function with
// std::invalid_argument "selector".
struct LinqExtensions {
    template <std::ranges::input_range Source, typename Selector, typename Comparer = std::less<>>
    static std::ranges::range_value_t<Source> MaxBy(const Source& source, Selector selector,
                                                    Comparer comparer = {}) {
        if (IsMissing(comparer)) {
            return MaxBy(source, selector);
        }
        return Best(source, selector,
                    [&](const auto& candidate, const auto& best) { return comparer(best, candidate); });
    }

    template <std::ranges::input_range Source, typename Selector, typename Comparer = std::less<>>
    static std::ranges::range_value_t<Source> MinBy(const Source& source, Selector selector,
                                                    Comparer comparer = {}) {
        if (IsMissing(comparer)) {
            return MinBy(source, selector);
        }
        return Best(source, selector,
                    [&](const auto& candidate, const auto& best) { return comparer(candidate, best); });
    }

private:
    // Only function objects that can be empty (std::function, function pointers) can be missing.
    template <typename Callable>
    static bool IsMissing(const Callable& callable) {
        if constexpr (std::is_constructible_v<bool, const Callable&>) {
            return !static_cast<bool>(callable);
        } else {
            return false;
        }
    }

    template <typename Source, typename Selector, typename Beats>
    static std::ranges::range_value_t<Source> Best(const Source& source, Selector& selector, Beats beats) {
        if (IsMissing(selector)) {
            throw std::invalid_argument("selector");
        }
        auto it = std::ranges::begin(source);
        const auto end = std::ranges::end(source);
        if (it == end) {
            throw std::logic_error("Sequence contains no elements");
        }
        std::ranges::range_value_t<Source> best = *it;
        auto bestKey = std::invoke(selector, best);
        for (++it; it != end; ++it) {
            auto key = std::invoke(selector, *it);
            if (beats(key, bestKey)) {
                best = *it;
                bestKey = std::move(key);
            }
        }
        return best;
    }
};

}  // namespace tobrins::common
