#pragma once

#include <cstdint>
#include <string>

#include "common/RareItemType.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The rolled contents of a chest, as far as they are kept with a chest until it is opened.
struct ChestRewardsBase {
    platform::numeric::BigInteger Crowns;
    platform::numeric::BigInteger Elixirs;
    platform::numeric::BigInteger Jettons;
    std::int64_t TemporaryNoAdsDurationSeconds = 0;
    // Copies by card id.
    platform::json::OrderedMap<std::string, platform::numeric::BigInteger> Cards;
    platform::json::OrderedMap<common::RareItemType, platform::numeric::BigInteger> Scrolls;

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
