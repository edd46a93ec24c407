#pragma once

#include <string>

#include "shop/IPurchaseStarter.h"
#include "shop/PublishingPurchaseProcessor.h"

namespace tobrins::shop {

// Piggy bank purchases, bought per player segment; the piggy bank pays them out.
class PiggyBankPurchaseProcessor final
    : public PublishingPurchaseProcessor<PruvoPurchaseProcessorName::PiggyBank,
                                         common::ProductType::PiggyBank, PurchaseInfo> {
public:
    using PublishingPurchaseProcessor::PublishingPurchaseProcessor;

    // The game-side id of every piggy bank purchase.
    static constexpr const char* ProductId = "PiggyBank";

    void TryBuy(const std::string& segmentId, const std::string& definitionId) {
        PublishingPurchaseProcessor::TryBuy(ProductId, segmentId, definitionId);
    }
    std::string GetIapPrice(const std::string& definitionId) {
        return Manager().GetIAPPriceForItem(definitionId);
    }
};

}  // namespace tobrins::shop
