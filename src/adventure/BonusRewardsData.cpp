#include "adventure/BonusRewardsData.h"

#include <cstddef>

#include "platform/reflect/InstantiateType.h"

namespace tobrins::adventure {

std::int32_t BonusRewardsData::HasUnclaimedRewards(
    const platform::numeric::BigInteger& collectedCompassesCount,
    const std::vector<std::int32_t>& targetCompasses) const {
    for (std::size_t index = 0; index < targetCompasses.size(); ++index) {
        const std::int32_t target = targetCompasses[index];
        if (collectedCompassesCount >= target && !ClaimedRewards.contains(target)) {
            return static_cast<std::int32_t>(index);
        }
    }
    return -1;
}

}  // namespace tobrins::adventure

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::adventure::BonusRewardsData)
