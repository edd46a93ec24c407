#pragma once

#include "shop/PublishingPurchaseProcessor.h"

namespace tobrins::shop {

// Jettons shop purchases; the jettons shop pays them out.
class JettonsShopPurchaseProcessor final
    : public PublishingPurchaseProcessor<PruvoPurchaseProcessorName::JettonsShop, common::ProductType::Jetton,
                                         PurchaseInfo> {
public:
    using PublishingPurchaseProcessor::PublishingPurchaseProcessor;
};

}  // namespace tobrins::shop
