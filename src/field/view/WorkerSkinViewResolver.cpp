/*
 * Turns a tobrin's level into a skin index by scanning ten inclusive level bands, after levels
 * past 50 are folded back.
 */
#include "field/view/WorkerSkinViewResolver.h"

#include <array>
#include <utility>

#include "field/view/WorkerLevelNormalizer.h"

namespace tobrins::field::view {
namespace {

constexpr int LastSkin = 9;
// First and last level of each band.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 10> Bands{
    {{1, 1}, {2, 3}, {4, 5}, {6, 8}, {9, 13}, {14, 19}, {20, 24}, {25, 29}, {30, 39}, {40, 50}}};

}  // namespace

int WorkerSkinViewResolver::Resolve(std::int32_t level) const {
    const std::int32_t normalized = WorkerLevelNormalizer::Normalize(level);
    // Level 75 folds to 45 and gives skin 9, while 51 folds to 21 and drops to skin 6. Level 0 or
    // below matches no band.
    for (std::size_t index = 0; index < Bands.size(); ++index) {
        if (normalized >= Bands[index].first && normalized <= Bands[index].second) {
            return static_cast<int>(index);
        }
    }
    return LastSkin;
}

}  // namespace tobrins::field::view
