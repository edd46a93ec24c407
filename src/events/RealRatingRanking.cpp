/*
 * Places the player among the competitors by crowns and measures the gaps to the neighbouring
 * brackets. The constructor sorts its own copies of the inputs, counts the place, maps it to a
 * bracket and reads the gaps from the sorted crowns. GetIsLastPlacement decides whether there is a
 * lower bracket to fall into.
 */
#include "events/RealRatingRanking.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/log/Logger.h"

namespace tobrins::events {
namespace {

// The first bracket at or above the place; throws when the place lies beyond the last bracket.
std::int32_t RankingBracketOf(std::int32_t place, const std::vector<std::int32_t>& brackets) {
    // With brackets 1, 3, 10, place 4 gives 10 and place 11 throws.
    const auto found = std::lower_bound(brackets.begin(), brackets.end(), place);
    if (found == brackets.end()) {
        throw std::out_of_range(fmt::format("No bracket holds place {}", place));
    }
    return *found;
}

}  // namespace

RealRatingRanking::RealRatingRanking(const std::vector<std::int32_t>& others,
                                     const std::vector<std::int32_t>& places, std::int32_t crowns) {
    std::vector<std::int32_t> brackets = places;
    std::sort(brackets.begin(), brackets.end());
    std::vector<std::int32_t> all = others;
    all.push_back(crowns);
    std::sort(all.begin(), all.end(), std::greater<>());

    // Only strictly greater counts are ahead: 100, 80, 80 puts both holders of 80 on place 2.
    Rating = static_cast<std::int32_t>(std::count_if(
                 all.begin(), all.end(), [crowns](std::int32_t value) { return value > crowns; })) +
             1;
    try {
        const std::int32_t bracket = RankingBracketOf(Rating, brackets);
        IsLastPlacement = GetIsLastPlacement(bracket, brackets, all, crowns);
        if (!IsLastPlacement) {
            // Index bracket - 1 is the bracket's last place. With crowns 100, 80, 60, 40, 20,
            // brackets 1, 3, 5 and a player on 80, the bracket is 3, the count there 60 and the
            // next smaller one 40, so 80 - 40 = 40.
            const std::int32_t atBracket = all.at(static_cast<std::size_t>(bracket - 1));
            const auto below = std::find_if(all.begin(), all.end(),
                                            [atBracket](std::int32_t value) { return value < atBracket; });
            if (below == all.end()) {
                throw std::out_of_range(fmt::format("Nobody is below {} crowns", atBracket));
            }
            CrownsToDescend = crowns - *below;
        }
        if (bracket != 1) {
            // The search finds the bracket itself, so the element before it is the next better
            // one. In the same example that is 1, held with 100 crowns, which leaves 20 to ascend.
            const auto above = std::lower_bound(brackets.begin(), brackets.end(), bracket);
            if (above == brackets.begin()) {
                throw std::out_of_range(fmt::format("No bracket lies above bracket {}", bracket));
            }
            const std::int32_t upper = *std::prev(above);
            CrownsToAscend = all.at(static_cast<std::size_t>(upper - 1)) - crowns;
        }
    } catch (const std::exception& error) {
        // The failure ends here: Rating was set before the try, and gaps not reached stay empty.
        platform::log::Logger::Error("PRUVO2-3111 Message:{} List:[{}] Crowns:{}\n{}", error.what(),
                                     fmt::join(others, ", "), crowns, "");
    }
}

bool RealRatingRanking::GetIsLastPlacement(std::int32_t bracket, const std::vector<std::int32_t>& brackets,
                                           const std::vector<std::int32_t>& all, std::int32_t crowns) {
    // The calls to back() below need both lists filled.
    if (all.empty() || brackets.empty()) {
        return true;
    }
    const std::int32_t smallest = all.back();
    if (smallest == crowns || bracket == brackets.back()) {
        return true;
    }
    // The place shared by the holders of the smallest count: 50, 30, 10, 10 gives 3.
    const std::int32_t minRating =
        static_cast<std::int32_t>(std::count_if(
            all.begin(), all.end(), [smallest](std::int32_t value) { return value > smallest; })) +
        1;
    // Capped, because RankingBracketOf throws for a place beyond the last bracket.
    const std::int32_t tier =
        minRating > brackets.back() ? brackets.back() : RankingBracketOf(minRating, brackets);
    return tier <= bracket;
}

}  // namespace tobrins::events
