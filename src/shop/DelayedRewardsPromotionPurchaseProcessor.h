#pragma once

#include "shop/DeliveringPurchaseProcessor.h"

namespace tobrins::shop {

// Delayed-rewards promotion purchases; that promotion takes them and says whether they were its own.
class DelayedRewardsPromotionPurchaseProcessor final
    : public DeliveringPurchaseProcessor<PruvoPurchaseProcessorName::DelayedRewardsPromotion,
                                         common::ProductType::Promotion, PromotionPurchase> {
public:
    using DeliveringPurchaseProcessor::DeliveringPurchaseProcessor;
};

}  // namespace tobrins::shop
