#pragma once

#include "shop/DeliveringPurchaseProcessor.h"

namespace tobrins::shop {

// Chain promotion purchases; the chain promotion pays them out and answers whether it did.
class ChainPromotionPurchaseProcessor final
    : public DeliveringPurchaseProcessor<PruvoPurchaseProcessorName::ChainPromotion,
                                         common::ProductType::ChainPromotion, PurchaseInfo> {
public:
    using DeliveringPurchaseProcessor::DeliveringPurchaseProcessor;
};

}  // namespace tobrins::shop
