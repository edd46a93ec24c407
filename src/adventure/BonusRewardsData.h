#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <set>
#include <vector>

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// The compass bonus rewards already given, kept inside the adventure progress.
struct BonusRewardsData {
    // The player's compasses when the bonus rewards started counting; -1 until then.
    platform::numeric::BigInteger InitialCompassesCount{-1};
    // The compass targets whose reward has been given.
    std::set<std::int32_t> ClaimedRewards;

    // The index in targetCompasses of the first target that collectedCompassesCount reaches and
    // whose reward is not given yet; -1 when there is none.
    std::int32_t HasUnclaimedRewards(const platform::numeric::BigInteger& collectedCompassesCount,
                                     const std::vector<std::int32_t>& targetCompasses) const;

    friend bool operator==(const BonusRewardsData&, const BonusRewardsData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BonusRewardsData>& type) {
        type.Name("BonusRewardsData")
            .Field("InitialCompassesCount", &BonusRewardsData::InitialCompassesCount)
            .Field("ClaimedRewards", &BonusRewardsData::ClaimedRewards);
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::BonusRewardsData)
