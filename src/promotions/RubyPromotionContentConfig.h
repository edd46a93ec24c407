#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "config/ContentConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// One reward of a level key of the ruby pass, on the free or the premium track.
struct RubyPromotionLevelRewardConfig {
    bool IsPremium = false;
    config::ContentConfig Reward;

    friend bool operator==(const RubyPromotionLevelRewardConfig&,
                           const RubyPromotionLevelRewardConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RubyPromotionLevelRewardConfig>& type) {
        type.Name("RubyPromotionLevelRewardConfig")
            .Field("IsPremium", &RubyPromotionLevelRewardConfig::IsPremium, "isPremium")
            .Field("Reward", &RubyPromotionLevelRewardConfig::Reward, "reward");
    }
};

// One ruby pass content: the premium track's store product and the rewards by level key (a key is
// reached once the player's 0-based level index is at least the key).
struct RubyPromotionContentItemConfig {
    // The store product id, on every platform the offer id of the purchase.
    std::string AndroidId;
    std::string IOSId;
    std::string Price;
    std::string BonusText;
    platform::json::OrderedMap<std::int32_t, std::vector<RubyPromotionLevelRewardConfig>> LevelRewards;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RubyPromotionContentItemConfig>& type) {
        using C = RubyPromotionContentItemConfig;
        type.Name("RubyPromotionContentItemConfig")
            .Field("AndroidId", &C::AndroidId, "androidId")
            .Field("IOSId", &C::IOSId, "iOSId")
            .Field("Price", &C::Price, "price")
            .Field("BonusText", &C::BonusText, "bonusText")
            .Field("LevelRewards", &C::LevelRewards, "levelRewards");
    }
};

// The ruby pass contents by content id ("rubyPromotionRewards"). In JSON it is the map itself.
class RubyPromotionContentConfig
    : public platform::json::OrderedMap<std::string, RubyPromotionContentItemConfig> {};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::RubyPromotionLevelRewardConfig)
TOBRINS_REFLECT_EXTERN(tobrins::promotions::RubyPromotionContentItemConfig)
