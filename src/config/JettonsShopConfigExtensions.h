#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "config/JettonsShopConfig.h"

namespace tobrins::config {

struct JettonsShopConfigExtensions {
    // The extra reward at the index, clamped into the list, and whether the index had to be
    // clamped. A shop without extra rewards is logged and gives none.
    static std::optional<std::pair<JettonsShopExtraReward, bool>> GetExtraRewardClamped(
        const JettonsShopConfig& config, std::int32_t rewardIndex);

    // A shop is usable when there is a config and it has a slot.
    static bool IsValid(const JettonsShopConfig* config) {
        return config != nullptr && !config->Slots.empty();
    }
};

}  // namespace tobrins::config
