#pragma once

#include "shop/HandledPromotionPurchaseProcessor.h"

namespace tobrins::shop {

// Ruby pass purchases; the ruby pass takes them and says whether they were its own.
class RubyPromotionPurchaseProcessor final
    : public HandledPromotionPurchaseProcessor<PruvoPurchaseProcessorName::RubyPromotionPurchaseProcessor> {
public:
    using HandledPromotionPurchaseProcessor::HandledPromotionPurchaseProcessor;
};

}  // namespace tobrins::shop
