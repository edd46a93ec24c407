#pragma once

#include "shop/PublishingPurchaseProcessor.h"

namespace tobrins::shop {

// Multi-content promotion purchases; that promotion pays them out.
class MultiContentPromotionPurchaseProcessor final
    : public PublishingPurchaseProcessor<PruvoPurchaseProcessorName::MultiContentPromotion,
                                         common::ProductType::Promotion, PromotionPurchase> {
public:
    using PublishingPurchaseProcessor::PublishingPurchaseProcessor;
};

}  // namespace tobrins::shop
