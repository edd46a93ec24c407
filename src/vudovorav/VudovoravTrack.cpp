/*
 * Turns a level's list of parts into positions on a track measured in fragments. FragmentCount
 * gives the length used both for the decorations and for placing the parts, so the two agree even
 * when a configured size is clamped. FragmentPosition and FragmentIndexAt convert between indices
 * and coordinates, and the two range checks compare such indices.
 */
#include "vudovorav/VudovoravTrack.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "config/VudovoravCollectorConfig.h"
#include "config/VudovoravHeapConfig.h"
#include "config/VudovoravUpgradeConfig.h"
#include "config/VudovoravVaultConfig.h"
#include "vudovorav/VudovoravConstants.h"
#include "vudovorav/VudovoravLog.h"

namespace tobrins::vudovorav {

// Size -3 counts as 0 and size 250 as 100. The error is logged on every call, so a bad part shows
// up again for each function that measures it.
std::int32_t FragmentCount(const config::VudovoravEmptyConfig& part) {
    if (part.Size < 0 || part.Size > MaxFragmentsPerPart) {
        const std::int32_t clamped = part.Size < 0 ? 0 : MaxFragmentsPerPart;
        VudovoravLog().Error("A level part of size {} is taken as {} fragments", part.Size, clamped);
        return clamped;
    }
    return part.Size;
}

// The track runs along y: fragment 0 lies at FragmentOffset, and each further index adds one
// FragmentSizeZ to y.
platform::engine::Vector3 FragmentPosition(std::int32_t index) {
    return VudovoravConstants::FragmentOffset +
           platform::engine::Vector3{0.0f, VudovoravConstants::FragmentSizeZ * static_cast<float>(index),
                                     0.0f};
}

// Inverse of FragmentPosition on the y axis: the offset is taken off before dividing. A quotient
// of 2.5 gives 2 and 3.5 gives 4.
std::int32_t FragmentIndexAt(float trackPosition) {
    const float index =
        (trackPosition - VudovoravConstants::FragmentOffset.y) / VudovoravConstants::FragmentSizeZ;
    // Casting NaN or infinity to an integer is undefined, so such a position counts as the first
    // fragment.
    if (!std::isfinite(index)) {
        return 0;
    }
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<std::int32_t>(std::nearbyint(index));
}

std::vector<DecorationKind> ListDecorations(const config::VudovoravObjectSequence& parts) {
    std::int64_t total = 0;
    for (const config::VudovoravEmptyConfig& part : parts) {
        total += FragmentCount(part);
    }
    std::vector<DecorationKind> decorations;
    decorations.reserve(static_cast<std::size_t>(std::max<std::int64_t>(total, 2)));
    decorations.push_back(DecorationKind::LevelStart);
    // Starts at 2 because start and finish take two of the fragments: a total of 5 gives start,
    // three empty, finish. Totals of 0 and 1 still give start and finish.
    for (std::int64_t i = 2; i < total; ++i) {
        decorations.push_back(DecorationKind::EmptySpace);
    }
    decorations.push_back(DecorationKind::LevelFinish);
    return decorations;
}

// Both ends are inclusive: at fragment 10 the decorations 7 to 12 are active.
bool IsDecorationActive(std::int32_t vudovoravFragment, std::int32_t decorationIndex) {
    return vudovoravFragment - 3 <= decorationIndex && decorationIndex <= vudovoravFragment + 2;
}

bool IsWithinSpawnReach(std::int32_t spawnerFragment, std::int32_t vudovoravFragment) {
    // Widened to 64 bits so that the subtraction cannot overflow. The reach is the same ahead and
    // behind: a spawner at 10 is in reach from 7 to 13.
    return std::abs(static_cast<std::int64_t>(spawnerFragment) - vudovoravFragment) <= 3;
}

// The kind comes from the part's runtime type. The index matters just for a part that matches none
// of the four types, so a heap at index 0 is still a heap.
FragmentKind KindOf(const config::VudovoravEmptyConfig& part, std::int32_t fragmentIndex) {
    if (dynamic_cast<const config::VudovoravUpgradeConfig*>(&part) != nullptr) {
        return FragmentKind::Upgrade;
    }
    if (dynamic_cast<const config::VudovoravVaultConfig*>(&part) != nullptr) {
        return FragmentKind::Vault;
    }
    if (dynamic_cast<const config::VudovoravHeapConfig*>(&part) != nullptr) {
        return FragmentKind::Heap;
    }
    if (dynamic_cast<const config::VudovoravCollectorConfig*>(&part) != nullptr) {
        return FragmentKind::Collector;
    }
    return fragmentIndex == 0 ? FragmentKind::Vudovorav : FragmentKind::None;
}

std::vector<PlacedFragment> PlaceFragments(const config::VudovoravObjectSequence& parts) {
    std::vector<PlacedFragment> placed;
    std::int32_t index = 0;
    for (const config::VudovoravEmptyConfig& part : parts) {
        // Placed before the index moves on, so parts of sizes 3, 2 and 4 start at 0, 3 and 5. A
        // part of length 0 shares its index with the next one. The stored pointer refers to the
        // caller's part, which must outlive the result.
        placed.push_back({KindOf(part, index), index, &part});
        index += FragmentCount(part);
    }
    return placed;
}

}  // namespace tobrins::vudovorav
