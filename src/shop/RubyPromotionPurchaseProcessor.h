#pragma once

#include "shop/DeliveringPurchaseProcessor.h"

namespace tobrins::shop {

// Ruby pass purchases; the ruby pass takes them and says whether they were its own.
class RubyPromotionPurchaseProcessor final
    : public DeliveringPurchaseProcessor<PruvoPurchaseProcessorName::RubyPromotionPurchaseProcessor,
                                         common::ProductType::Promotion, PromotionPurchase> {
public:
    using DeliveringPurchaseProcessor::DeliveringPurchaseProcessor;
};

}  // namespace tobrins::shop
