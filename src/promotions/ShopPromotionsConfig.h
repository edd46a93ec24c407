#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "config/ShopCrystalConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/ShopGemWithPromotionConfig.h"
#include "promotions/ShopPromotionConfig.h"
#include "promotions/ShopPromotionSegmentConfig.h"
#include "promotions/WelcomeBonusRubyConfig.h"

namespace tobrins::promotions {

// The shop promotions: enlarged gem packs and crystal offers for a while, per player segment. Its
// members belong to the promotions; the global configs only load it, from the balance version the
// player moves to next.
class ShopPromotionsConfig {
public:
    template <typename Value>
    using Table = platform::json::OrderedMap<std::string, Value>;

    std::vector<ShopPromotionConfig> Promotions;
    Table<ShopPromotionSegmentConfig> Segments;
    Table<ShopGemWithPromotionConfig> Gems;
    Table<config::ShopCrystalConfig> Crystals;
    WelcomeBonusRubyConfig WelcomeBonusRuby;

    // The segment of that id, or none.
    const ShopPromotionSegmentConfig* GetSegment(const std::string& id) const {
        const auto found = Segments.find(id);
        return found != Segments.end() ? &found->second : nullptr;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopPromotionsConfig>& type) {
        type.Name("ShopPromotionsConfig")
            .Field("Promotions", &ShopPromotionsConfig::Promotions, "promotions")
            .Field("Segments", &ShopPromotionsConfig::Segments, "segments")
            .Field("Gems", &ShopPromotionsConfig::Gems, "gemSlots")
            .Field("Crystals", &ShopPromotionsConfig::Crystals, "crystalSlots")
            .Field("WelcomeBonusRuby", &ShopPromotionsConfig::WelcomeBonusRuby, "welcomeBonusRuby");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::ShopPromotionsConfig)
