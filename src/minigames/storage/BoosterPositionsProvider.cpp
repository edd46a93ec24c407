/*
 * Turns a booster prize at a cell into the neighbouring cells it hits. The booster type picks the
 * candidates, and a final filter drops those outside the field without changing their order. The
 * field is only read, so opening the hits is left to the caller.
 */
#include "minigames/storage/BoosterPositionsProvider.h"

#include <stdexcept>
#include <string>

#include "minigames/storage/StorageMiniGameData.h"

namespace tobrins::minigames::storage {

std::vector<common::Int2> BoosterPositionsProvider::GetBoosterPositions(
    const StorageMiniGameData& data, common::Int2 position, config::UniversalRewardType boosterType) const {
    const auto [x, y] = position;
    std::vector<common::Int2> candidates;
    if (boosterType == config::UniversalRewardType::DynamiteBundle) {
        candidates = {{x - 1, y}, {x + 1, y}, {x, y + 1}, {x, y - 1}};
    } else if (boosterType == config::UniversalRewardType::Dynamite) {
        // Along y: the neighbours at the same first index; along x: those at the same second index.
        const std::int32_t alongY = data.Field.CountUnopenedElementsImRowByRadius(x, y, 1);
        // In the corner (0, 0) of a closed 3 by 3 field both counts are 1, because the neighbours
        // at -1 are outside, so this is a tie.
        const std::int32_t alongX = data.Field.CountUnopenedElementsInColumnByRadius(x, y, 1);
        // The short circuit calls random_ only on a tie. Without a random source a tie goes to x.
        const bool chooseY = alongY > alongX || (alongY == alongX && random_ && random_() > 0.5);
        if (chooseY) {
            candidates = {{x, y + 1}, {x, y - 1}};
        } else {
            candidates = {{x - 1, y}, {x + 1, y}};
        }
    } else {
        throw std::out_of_range("boosterType: " + std::to_string(static_cast<int>(boosterType)) +
                                " is not a booster");
    }
    std::vector<common::Int2> hits;
    for (const auto candidate : candidates) {
        if (data.Field.Contains(candidate)) {
            hits.push_back(candidate);
        }
    }
    return hits;
}

}  // namespace tobrins::minigames::storage
