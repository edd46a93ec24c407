#pragma once

#include <cstdint>
#include <string>

namespace tobrins::shop {

// The processors a paid purchase can be dispatched to; a processor's name is its member's text.
enum class PruvoPurchaseProcessorName : std::int32_t {
    Main = 0,
    Shop = 1,
    Promotion = 2,
    Cones = 3,
    Subscription = 4,
    PiggyBank = 5,
    ChainPromotion = 6,
    DelayedRewardsPromotion = 7,
    MultiContentPromotion = 8,
    Adventure = 9,
    JettonsShop = 10,
    RubyPromotionPurchaseProcessor = 11,
};

// The member's text; "" for a value outside the list.
std::string ToString(PruvoPurchaseProcessorName name);

}  // namespace tobrins::shop
