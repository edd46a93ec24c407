#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "config/RandomLevelRewardType.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The random rewards of plain rock on one player level, drawn with weights that depend on what the
// player got before: the amounts of a gem or crystal drop, the chest of each chest kind, and each
// kind's weight formula. The maps keep the document's order, which is the order of the draw.
struct RandomLevelRewardWithHistory {
    platform::numeric::BigInteger GemDropCount;
    platform::numeric::BigInteger CrystalDropCount;
    platform::json::OrderedMap<RandomLevelRewardType, std::string> ChestIds;
    platform::json::OrderedMap<RandomLevelRewardType, std::string> Weights;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RandomLevelRewardWithHistory>& type) {
        using C = RandomLevelRewardWithHistory;
        type.Name("RandomLevelRewardWithHistory")
            .Field("GemDropCount", &C::GemDropCount, "gemDropCount")
            .Field("CrystalDropCount", &C::CrystalDropCount, "crystalDropCount")
            .Field("ChestIds", &C::ChestIds, "chestIds")
            .Field("Weights", &C::Weights, "weights");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::RandomLevelRewardWithHistory)
