/*
 * Picks an extra reward for an index that may lie outside the list, and tells the caller whether
 * the index was moved.
 */
#include "config/JettonsShopConfigExtensions.h"

#include <algorithm>

#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog& JettonsShopConfigExtensionsLog() {
    static const platform::log::FeatureLog log("JettonsShop");
    return log;
}

}  // namespace

std::optional<std::pair<JettonsShopExtraReward, bool>> JettonsShopConfigExtensions::GetExtraRewardClamped(
    const JettonsShopConfig& config, std::int32_t rewardIndex) {
    const auto& rewards = config.ExtraRewards;
    if (rewards.empty()) {
        JettonsShopConfigExtensionsLog().Error(
            "The jettons shop has no extra rewards; none is given for index {}", rewardIndex);
        return std::nullopt;
    }
    // With three rewards last is 2: index 5 gives reward 2 and true, -1 gives reward 0 and true, 2
    // gives reward 2 and false.
    const auto last = static_cast<std::int64_t>(rewards.size()) - 1;
    const std::int64_t index = std::clamp<std::int64_t>(rewardIndex, 0, last);
    return std::make_pair(rewards[static_cast<std::size_t>(index)], index != rewardIndex);
}

}  // namespace tobrins::config
