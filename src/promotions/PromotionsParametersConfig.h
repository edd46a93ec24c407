#pragma once

#include <string>
#include <string_view>

#include "platform/json/Value.h"
#include "promotions/PromotionParametersConfig.h"
#include "promotions/ServerRemoteConfigMap.h"

namespace tobrins::promotions {

// The parameters of every promotion of a mode, by promotion id; the game server may override
// entries of it.
class PromotionsParametersConfig
    : public ServerRemoteConfigMap<PromotionsParametersConfig, PromotionParametersConfig> {
public:
    using ServerRemoteConfigMap::ServerRemoteConfigMap;

    static constexpr std::string_view ConfigName = "promotions parameters";

    static std::string ServerEntryProblem(const platform::json::Value& entry);
};

}  // namespace tobrins::promotions
