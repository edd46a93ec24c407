#pragma once

#include "promotions/PromotionParametersConfig.h"
#include "promotions/ServerRemoteConfigMap.h"

namespace tobrins::promotions {

// The parameters of every promotion of a mode, by promotion id; the game server may override
// entries of it.
class PromotionsParametersConfig
    : public ServerRemoteConfigMap<PromotionsParametersConfig, PromotionParametersConfig> {
public:
    using ServerRemoteConfigMap::ServerRemoteConfigMap;
};

}  // namespace tobrins::promotions
