#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tobrins::events {

// The player's place among the other competitors' crowns, and the crowns that separate the player
// from the neighbouring reward brackets (the place thresholds of the crown table).
class RealRatingRanking {
public:
    RealRatingRanking(const std::vector<std::int32_t>& others, const std::vector<std::int32_t>& places,
                      std::int32_t crowns);

    // 1 is first; equal crowns share the better place.
    std::int32_t Rating = 0;
    bool IsLastPlacement = false;
    // None in the last bracket.
    std::optional<std::int32_t> CrownsToDescend;
    // None in the first bracket.
    std::optional<std::int32_t> CrownsToAscend;

    // `all` sorted descending, `brackets` ascending; `bracket` the player's.
    static bool GetIsLastPlacement(std::int32_t bracket, const std::vector<std::int32_t>& brackets,
                                   const std::vector<std::int32_t>& all, std::int32_t crowns);
};

}  // namespace tobrins::events
