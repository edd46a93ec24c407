#pragma once

#include "platform/json/Value.h"
#include "promotions/ServerRemoteConfigMap.h"

namespace tobrins::promotions {

// The contents of the promotions by content key, each the content list as the document has it
// (its entries are the promotions' to read); the game server may override entries of it.
class PromotionsContentConfig : public ServerRemoteConfigMap<PromotionsContentConfig, platform::json::Value> {
public:
    using ServerRemoteConfigMap::ServerRemoteConfigMap;
};

}  // namespace tobrins::promotions
