#pragma once

#include "shop/HandledPromotionPurchaseProcessor.h"

namespace tobrins::shop {

// Delayed-rewards promotion purchases; that promotion takes them and says whether they were its own.
class DelayedRewardsPromotionPurchaseProcessor final
    : public HandledPromotionPurchaseProcessor<PruvoPurchaseProcessorName::DelayedRewardsPromotion> {
public:
    using HandledPromotionPurchaseProcessor::HandledPromotionPurchaseProcessor;
};

}  // namespace tobrins::shop
