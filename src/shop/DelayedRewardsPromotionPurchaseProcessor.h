#pragma once

#include "shop/PublishingPurchaseProcessor.h"

namespace tobrins::shop {

// Delayed-rewards promotion purchases; that promotion pays them out.
class DelayedRewardsPromotionPurchaseProcessor final
    : public PublishingPurchaseProcessor<PruvoPurchaseProcessorName::DelayedRewardsPromotion,
                                         common::ProductType::Promotion, PromotionPurchase> {
public:
    using PublishingPurchaseProcessor::PublishingPurchaseProcessor;
};

}  // namespace tobrins::shop
