#pragma once

#include "shop/PublishingPurchaseProcessor.h"

namespace tobrins::shop {

// Ruby pass purchases; the ruby pass pays them out.
class RubyPromotionPurchaseProcessor final
    : public PublishingPurchaseProcessor<PruvoPurchaseProcessorName::RubyPromotionPurchaseProcessor,
                                         common::ProductType::Promotion, PromotionPurchase> {
public:
    using PublishingPurchaseProcessor::PublishingPurchaseProcessor;
};

}  // namespace tobrins::shop
