/*
 * Holds the settings of the storage crate game as plain values, ties each to its config key, and
 * compares two configs member by member. Both prize lists use the same entry type, so only their
 * keys tell ultimate prizes from basic ones.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "config/ConfigEntryList.h"
#include "meta/StorageMiniGameRewardConfig.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::meta {

// The storage crate game of a mode: the board, the price of a round, and its prizes. Prizes that
// cannot be read are left out.
struct StorageMiniGameConfig {
    // With the defaults the board has no cells (0 x 0), so a usable one needs both sizes from the
    // config.
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;
    platform::numeric::BigInteger Cost{0};
    std::int32_t MaxHistoryLength = 0;
    std::string UltimatePrizeDropFormula;
    config::ConfigEntryList<StorageMiniGameRewardConfig> UltimatePrizes;
    config::ConfigEntryList<StorageMiniGameRewardConfig> BasicPrizes;

    // Defaulted, so a member added later joins the comparison without a change here, while
    // Describe has to be extended by hand.
    friend bool operator==(const StorageMiniGameConfig&, const StorageMiniGameConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<StorageMiniGameConfig>& type) {
        type.Name("StorageMiniGameConfig")
            .Field("Columns", &StorageMiniGameConfig::Columns, "columns")
            .Field("Rows", &StorageMiniGameConfig::Rows, "rows")
            .Field("Cost", &StorageMiniGameConfig::Cost, "cost")
            .Field("MaxHistoryLength", &StorageMiniGameConfig::MaxHistoryLength, "maxHistoryLength")
            .Field("UltimatePrizeDropFormula", &StorageMiniGameConfig::UltimatePrizeDropFormula,
                   "ultimatePrizeDropFormula")
            .Field("UltimatePrizes", &StorageMiniGameConfig::UltimatePrizes, "ultimatePrizes")
            .Field("BasicPrizes", &StorageMiniGameConfig::BasicPrizes, "basicPrizes");
    }
};

}  // namespace tobrins::meta

TOBRINS_REFLECT_EXTERN(tobrins::meta::StorageMiniGameConfig)
