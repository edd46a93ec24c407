#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "config/ContentConfig.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/PriceType.h"
#include "promotions/PromotionViewType.h"

namespace tobrins::promotions {

// One offer content: what it costs, which store product sells it, and its reward lines.
struct PromotionContentConfigList {
    promotions::PriceType PriceType = promotions::PriceType::Real;
    // US dollars; the purchase value of the analytics events.
    float Price = 0;
    std::int32_t PriceInGems = 0;
    // The store product id.
    std::string OfferId;
    std::string BonusText;
    std::vector<config::ContentConfig> Content;
    std::string ContentId;
    PromotionViewType ViewType2 = PromotionViewType::Configurable;

    bool IsPermanentNoAds() const { return HasLineOf(config::UniversalRewardType::NoAds); }
    bool IsTemporaryNoAds() const { return HasLineOf(config::UniversalRewardType::TemporaryNoAds); }
    // A line that gives the card the offer's trigger found the player lacking.
    bool HasRequiredSpecificCard() const {
        return HasLineOf(config::UniversalRewardType::RequiredSpecificCard);
    }
    // The ids of the daily-rewards lines, in line order; false when there is none.
    bool TryGetDailyId(std::vector<std::string>& ids) const;

    friend bool operator==(const PromotionContentConfigList&, const PromotionContentConfigList&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionContentConfigList>& type) {
        using C = PromotionContentConfigList;
        type.Name("PromotionContentConfigList")
            .Field("PriceType", &C::PriceType, "priceType")
            .Field("Price", &C::Price, "price")
            .Field("PriceInGems", &C::PriceInGems, "priceInGems")
            .Field("OfferId", &C::OfferId, "androidId")
            .Field("BonusText", &C::BonusText, "bonusText")
            .Field("Content", &C::Content, "content")
            .Field("ContentId", &C::ContentId, "id")
            .Field("ViewType2", &C::ViewType2, "viewType");
    }

private:
    bool HasLineOf(config::UniversalRewardType type) const;
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionContentConfigList)
