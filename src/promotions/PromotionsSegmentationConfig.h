#pragma once

#include "platform/json/Value.h"
#include "promotions/ServerRemoteConfigMap.h"

namespace tobrins::promotions {

// The player segments of the promotions by promotion id, each the list of segmentation entries as
// the document has it (the promotions read them); the game server may override entries of it.
class PromotionsSegmentationConfig
    : public ServerRemoteConfigMap<PromotionsSegmentationConfig, platform::json::Value> {
public:
    using ServerRemoteConfigMap::ServerRemoteConfigMap;
};

}  // namespace tobrins::promotions
