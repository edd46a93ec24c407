/*
 * Builds the price texts of an offer from its price type, and the single-price copies of a
 * two-price offer.
 */
#include "promotions/PromotionViewData.h"

#include <string>

#include "platform/log/Logger.h"
#include "promotions/PriceTypeExtension.h"

namespace tobrins::promotions {

std::string PromotionViewData::PriceInGemsText() const {
    return PriceTypeExtension::GetTextIcon(tobrins::promotions::PriceType::Gems) +
           std::to_string(GemPriceInt);
}

std::string PromotionViewData::PriceText() const {
    switch (PriceType) {
        case tobrins::promotions::PriceType::Real:
            return RealPrice;
        case tobrins::promotions::PriceType::Both:
            platform::log::Logger::Error("Attempting to get a price, but the price type is not selected!");
            return "Error";
        case tobrins::promotions::PriceType::Gems:
        case tobrins::promotions::PriceType::Free:
            break;
    }
    return PriceInGemsText();
}

// Only the copy changes: a model with type Both and RealPrice "4.99" logs an error in PriceText,
// while its copy made with Real returns "4.99".
PromotionViewData PromotionViewData::GetCopyWithConcretePriceType(
    tobrins::promotions::PriceType priceType) const {
    PromotionViewData copy(*this);
    copy.PriceType = priceType;
    return copy;
}

}  // namespace tobrins::promotions
