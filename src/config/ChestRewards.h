#pragma once

#include <optional>

#include "config/ChestRewardsBase.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The rolled contents of a chest, with the bonus a chest may carry on top.
struct ChestRewards : ChestRewardsBase {
    std::optional<ChestRewardsBase> BonusRewards;

    static void Describe(platform::reflect::TypeBuilder<ChestRewards>& type) {
        type.Name("ChestRewards")
            .Base<ChestRewardsBase>()
            .Field("BonusRewards", &ChestRewards::BonusRewards, "bonusRewards");
    }
};

}  // namespace tobrins::config
