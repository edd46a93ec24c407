#pragma once

#include "shop/DeliveringPurchaseProcessor.h"

namespace tobrins::shop {

// Multi-content promotion purchases; that promotion pays them out and answers whether it did.
class MultiContentPromotionPurchaseProcessor final
    : public DeliveringPurchaseProcessor<PruvoPurchaseProcessorName::MultiContentPromotion,
                                         common::ProductType::Promotion, PurchaseInfo> {
public:
    using DeliveringPurchaseProcessor::DeliveringPurchaseProcessor;
};

}  // namespace tobrins::shop
