/*
 * Carries the amounts of one chest opening as plain data with equality and a reflection
 * description. ChestRewards derives from it for the totals and also holds one as the optional
 * bonus part, so a field added here appears in both. Such a field also needs an entry in Describe,
 * and a step in ChestRewardsExtensions::GetBaseRewards if the bonus is to be taken off it.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "common/RareItemType.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The amounts that one chest opening grants.
struct ChestRewardsBase {
    platform::numeric::BigInteger Crowns;
    platform::numeric::BigInteger Elixirs;
    platform::numeric::BigInteger Jettons;
    // A fixed-width number unlike the other amounts, so subtracting from it has to guard against
    // overflow.
    std::int64_t TemporaryNoAdsDurationSeconds = 0;
    // Copies by card id.
    platform::json::OrderedMap<std::string, platform::numeric::BigInteger> Cards;
    platform::json::OrderedMap<common::RareItemType, platform::numeric::BigInteger> Scrolls;

    // The defaulted comparison of ChestRewards relies on this one for its base part and its bonus.
    friend bool operator==(const ChestRewardsBase&, const ChestRewardsBase&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ChestRewardsBase>& type) {
        type.Name("ChestRewardsBase")
            .Field("Crowns", &ChestRewardsBase::Crowns, "crowns")
            .Field("Elixirs", &ChestRewardsBase::Elixirs, "elixirs")
            .Field("Jettons", &ChestRewardsBase::Jettons, "jettons")
            .Field("TemporaryNoAdsDurationSeconds", &ChestRewardsBase::TemporaryNoAdsDurationSeconds,
                   "temporaryNoAdsDurationSeconds")
            .Field("Cards", &ChestRewardsBase::Cards, "cards")
            .Field("Scrolls", &ChestRewardsBase::Scrolls, "scrolls");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ChestRewardsBase)
