#pragma once

#include "shop/PublishingPurchaseProcessor.h"

namespace tobrins::shop {

// Chain promotion purchases; the chain promotion pays them out.
class ChainPromotionPurchaseProcessor final
    : public PublishingPurchaseProcessor<PruvoPurchaseProcessorName::ChainPromotion,
                                         common::ProductType::ChainPromotion, PurchaseInfo> {
public:
    using PublishingPurchaseProcessor::PublishingPurchaseProcessor;
};

}  // namespace tobrins::shop
