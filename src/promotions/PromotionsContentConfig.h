#pragma once

#include <string>
#include <string_view>

#include "platform/json/Value.h"
#include "promotions/PromotionContentConfigList.h"
#include "promotions/ServerRemoteConfigMap.h"

namespace tobrins::promotions {

// The offer contents by content key. A key equal to a promotion id is that promotion's only
// content; the others are named by the multi-content and segmentation configs. The game server may
// override entries of it.
class PromotionsContentConfig
    : public ServerRemoteConfigMap<PromotionsContentConfig, PromotionContentConfigList> {
public:
    using ServerRemoteConfigMap::ServerRemoteConfigMap;

    static constexpr std::string_view ConfigName = "promotions content";

    static std::string ServerEntryProblem(const platform::json::Value& entry);
};

}  // namespace tobrins::promotions
