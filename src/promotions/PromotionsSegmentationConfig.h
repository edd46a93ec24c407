#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Value.h"
#include "promotions/PromotionSegmentationConfig.h"
#include "promotions/ServerRemoteConfigMap.h"

namespace tobrins::promotions {

// The player segments of the promotions by promotion id, each an ordered list of segments; the
// first whose criteria all hold wins. The game server may override entries of it.
class PromotionsSegmentationConfig
    : public ServerRemoteConfigMap<PromotionsSegmentationConfig, std::vector<PromotionSegmentationConfig>> {
public:
    using ServerRemoteConfigMap::ServerRemoteConfigMap;

    static constexpr std::string_view ConfigName = "promotions segmentation";

    static std::string ServerEntryProblem(const platform::json::Value& entry);
};

}  // namespace tobrins::promotions
