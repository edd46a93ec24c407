#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <utility>

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The scrolls a chest can give: the total with its base and magic-level bonus parts, the chance
// that an opening gives them at all, and the bonus factor.
struct ChestScrollsRewardInfo {
    platform::numeric::BigInteger ScrollTotal;
    platform::numeric::BigInteger ScrollsBase;
    platform::numeric::BigInteger ScrollsBonus;
    // 0 to 1.
    float DropChance = 0;
    float MagicLevelBonus = 0;

    ChestScrollsRewardInfo() = default;
    ChestScrollsRewardInfo(platform::numeric::BigInteger scrollTotal,
                           platform::numeric::BigInteger scrollsBase,
                           platform::numeric::BigInteger scrollsBonus, float dropChance,
                           float magicLevelBonus)
        : ScrollTotal(std::move(scrollTotal)),
          ScrollsBase(std::move(scrollsBase)),
          ScrollsBonus(std::move(scrollsBonus)),
          DropChance(dropChance),
          MagicLevelBonus(magicLevelBonus) {}

    friend bool operator==(const ChestScrollsRewardInfo&, const ChestScrollsRewardInfo&) = default;

    // "ChestScrollsRewardInfo { ScrollTotal = 6, ScrollsBase = 5, ScrollsBonus = 1, DropChance = 0.5,
    // MagicLevelBonus = 0.1 }"
    std::string ToString() const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ChestScrollsRewardInfo>& type) {
        type.Name("ChestScrollsRewardInfo")
            .Field("ScrollTotal", &ChestScrollsRewardInfo::ScrollTotal)
            .Field("ScrollsBase", &ChestScrollsRewardInfo::ScrollsBase)
            .Field("ScrollsBonus", &ChestScrollsRewardInfo::ScrollsBonus)
            .Field("DropChance", &ChestScrollsRewardInfo::DropChance)
            .Field("MagicLevelBonus", &ChestScrollsRewardInfo::MagicLevelBonus);
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ChestScrollsRewardInfo)
