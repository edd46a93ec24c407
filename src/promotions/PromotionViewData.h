#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/numeric/BigInteger.h"
#include "promotions/PriceType.h"
#include "promotions/PromotionRewardViewData.h"

namespace tobrins::promotions {

// What an offer's views show of one promotion. Built afresh for every fill; the views only read
// it.
struct PromotionViewData {
    PromotionViewData() = default;
    PromotionViewData(const PromotionViewData&) = default;
    PromotionViewData& operator=(const PromotionViewData&) = default;
    PromotionViewData(PromotionViewData&&) = default;
    PromotionViewData& operator=(PromotionViewData&&) = default;
    // A multi-content offer is a view model of its own kind, told apart by its type.
    virtual ~PromotionViewData() = default;

    std::string PromotionId;
    // The content variant chosen for the player.
    std::string ContentId;
    // The store's price text; empty unless the offer is paid in real money.
    std::string RealPrice;
    tobrins::promotions::PriceType PriceType = tobrins::promotions::PriceType::Real;
    // The store product of the content.
    std::string OfferId;
    // Unix seconds of the server clock when the active offer ends; 0 when it has no end.
    std::int64_t EndTimestamp = 0;
    // The locale key of the offer's title.
    std::string TitleKey;
    // The parameter of the bonus label.
    std::string BonusText;
    std::int32_t GemPriceInt = 0;
    // The player's gems when the model was built.
    platform::numeric::BigInteger GemsCurrent;
    std::optional<platform::assets::Sprite> Background;
    std::vector<PromotionRewardViewData> Rewards;
    // The info buttons of chest and card cells hand over the chest's or the card's id.
    std::function<void(const std::string&)> OnChestInfoButtonClicked;
    std::function<void(const std::string&)> OnCardInfoButtonClicked;

    // Both prices are offered: the store price on one button and the gems on another.
    bool IsNeedToUseRealPriceWithGem() const { return PriceType == tobrins::promotions::PriceType::Both; }
    // The gem icon and the gem price.
    std::string PriceInGemsText() const;
    // The text of the one price button. An offer with both prices has no single one: that is
    // logged and answered with "Error".
    std::string PriceText() const;
    // This offer as bought at one of its prices; what the buttons of a two-price offer raise.
    PromotionViewData GetCopyWithConcretePriceType(tobrins::promotions::PriceType priceType) const;

    // The same offer at the same price with the same rewards. The info callbacks are not compared,
    // nor the contents of a multi-content model.
    friend bool operator==(const PromotionViewData& left, const PromotionViewData& right) {
        return left.PromotionId == right.PromotionId && left.ContentId == right.ContentId &&
               left.RealPrice == right.RealPrice && left.PriceType == right.PriceType &&
               left.OfferId == right.OfferId && left.EndTimestamp == right.EndTimestamp &&
               left.TitleKey == right.TitleKey && left.BonusText == right.BonusText &&
               left.GemPriceInt == right.GemPriceInt && left.GemsCurrent == right.GemsCurrent &&
               left.Background == right.Background && left.Rewards == right.Rewards;
    }
};

}  // namespace tobrins::promotions
