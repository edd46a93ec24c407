#pragma once

#include "platform/reflect/ExternType.h"

#include <optional>

#include "config/ChestRewardsBase.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// What one chest opening gives in total, with the part of it that the magic-level bonus added.
// The totals always include the bonus part.
struct ChestRewards : ChestRewardsBase {
    // None on a new record, as queued chests were always saved.
    std::optional<ChestRewardsBase> BonusRewards;

    friend bool operator==(const ChestRewards&, const ChestRewards&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ChestRewards>& type) {
        type.Name("ChestRewards")
            .Base<ChestRewardsBase>()
            .Field("BonusRewards", &ChestRewards::BonusRewards, "bonusRewards");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ChestRewards)
