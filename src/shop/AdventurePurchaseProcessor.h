#pragma once

#include <string>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/task/Task.h"
#include "shop/AbstractPurchaseProcessor.h"
#include "shop/PurchaseInfo.h"

namespace tobrins::shop {

// The adventure premium pass's purchases: the last paid one is held on PurchaseProperty until the
// pass has paid it out and calls PurchaseHandled.
class AdventurePurchaseProcessor final : public AbstractPurchaseProcessor {
public:
    using AbstractPurchaseProcessor::AbstractPurchaseProcessor;

    std::string Name() const override;
    void TryBuy(const std::string& productId, const std::string& definitionId);
    std::string GetIapPrice(const std::string& definitionId);
    platform::task::Task<bool> ProcessPurchase(PurchaseInfo info) override;

    // An empty info while no purchase waits.
    platform::reactive::ReadOnlyReactiveProperty<PurchaseInfo> PurchaseProperty() const {
        return purchase_.AsReadOnly();
    }
    void PurchaseHandled();

private:
    platform::reactive::ReactiveProperty<PurchaseInfo> purchase_;
};

}  // namespace tobrins::shop
