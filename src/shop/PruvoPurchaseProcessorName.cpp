/*
 * Spells out each processor value as fixed text through a single switch that holds no state, so
 * equal values give equal strings on every call.
 */
#include "shop/PruvoPurchaseProcessorName.h"

namespace tobrins::shop {

std::string ToString(PruvoPurchaseProcessorName name) {
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added member without a case here.
    switch (name) {
        case PruvoPurchaseProcessorName::Main:
            return "Main";
        case PruvoPurchaseProcessorName::Shop:
            return "Shop";
        case PruvoPurchaseProcessorName::Promotion:
            return "Promotion";
        case PruvoPurchaseProcessorName::Cones:
            return "Cones";
        case PruvoPurchaseProcessorName::Subscription:
            return "Subscription";
        case PruvoPurchaseProcessorName::PiggyBank:
            return "PiggyBank";
        case PruvoPurchaseProcessorName::ChainPromotion:
            return "ChainPromotion";
        case PruvoPurchaseProcessorName::DelayedRewardsPromotion:
            return "DelayedRewardsPromotion";
        case PruvoPurchaseProcessorName::MultiContentPromotion:
            return "MultiContentPromotion";
        case PruvoPurchaseProcessorName::Adventure:
            return "Adventure";
        case PruvoPurchaseProcessorName::JettonsShop:
            return "JettonsShop";
        case PruvoPurchaseProcessorName::RubyPromotionPurchaseProcessor:
            return "RubyPromotionPurchaseProcessor";
    }
    // Reached when no case matches: the enum's fixed 32-bit base lets a cast produce, say, 12,
    // which falls through to an empty string.
    return {};
}

}  // namespace tobrins::shop
