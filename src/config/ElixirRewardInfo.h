/*
 * Carries the figures of an elixir reward as one value that can be compared, printed and
 * reflected. Nothing here calculates or checks them, so whoever fills the record must keep bounds,
 * total and parts consistent. A new member also has to be added to the constructor, ToString and
 * Describe, while equality picks it up by itself.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <utility>

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The elixir of a chest: the bounds it is drawn from, the drawn total and its base and bonus parts.
struct ElixirRewardInfo {
    platform::numeric::BigInteger Min;
    platform::numeric::BigInteger Max;
    platform::numeric::BigInteger Total;
    platform::numeric::BigInteger Base;
    platform::numeric::BigInteger Bonus;
    float MagicLevelBonus = 0;

    ElixirRewardInfo() = default;
    // The first five arguments share one type, so the compiler does not notice swapped ones; the
    // order is that of the members.
    ElixirRewardInfo(platform::numeric::BigInteger min, platform::numeric::BigInteger max,
                     platform::numeric::BigInteger total, platform::numeric::BigInteger base,
                     platform::numeric::BigInteger bonus, float magicLevelBonus)
        : Min(std::move(min)),
          Max(std::move(max)),
          Total(std::move(total)),
          Base(std::move(base)),
          Bonus(std::move(bonus)),
          MagicLevelBonus(magicLevelBonus) {}

    // The float is compared exactly, so bonuses that differ by rounding make two records unequal.
    friend bool operator==(const ElixirRewardInfo&, const ElixirRewardInfo&) = default;

    // "ElixirRewardInfo { Min = 10, Max = 20, Total = 15, Base = 12, Bonus = 3, MagicLevelBonus = 0.25 }"
    std::string ToString() const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ElixirRewardInfo>& type) {
        type.Name("ElixirRewardInfo")
            .Field("Min", &ElixirRewardInfo::Min)
            .Field("Max", &ElixirRewardInfo::Max)
            .Field("Total", &ElixirRewardInfo::Total)
            .Field("Base", &ElixirRewardInfo::Base)
            .Field("Bonus", &ElixirRewardInfo::Bonus)
            .Field("MagicLevelBonus", &ElixirRewardInfo::MagicLevelBonus);
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ElixirRewardInfo)
