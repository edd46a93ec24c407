#pragma once

#include <functional>
#include <string>
#include <utility>

#include "adventure/IAdventurePassStore.h"
#include "adventure/IAdventureProgressProvider.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/task/Task.h"
#include "shop/AbstractPurchaseProcessor.h"
#include "shop/PurchaseInfo.h"

namespace tobrins::shop {

// The adventure premium pass's purchases: the last paid one is held on PurchaseProperty until the
// adventure has recorded the pass and calls PurchaseHandled. It is the adventure's store.
class AdventurePurchaseProcessor final : public AbstractPurchaseProcessor,
                                         public adventure::IAdventurePassStore {
public:
    using AbstractPurchaseProcessor::AbstractPurchaseProcessor;

    // Whether a product id names a pass the adventure knows; set by the root. A purchase of an
    // unknown pass is declined: the store keeps it unconfirmed and delivers it again.
    void SetPassCheck(std::function<bool(const std::string& productId)> isKnownPass) {
        isKnownPass_ = std::move(isKnownPass);
    }

    // The adventure's progress record, in which a paid pass is noted (and saved with the payout,
    // before the store is told) until the adventure has applied it; set by the root.
    void SetPendingPasses(adventure::IAdventureProgressProvider* progress) { progress_ = progress; }

    std::string Name() const override;
    void TryBuy(const std::string& productId, const std::string& definitionId) override;
    std::string GetIapPrice(const std::string& definitionId) override;
    platform::task::Task<bool> ProcessPurchase(PurchaseInfo info) override;

    // An empty info while no purchase waits.
    platform::reactive::ReadOnlyReactiveProperty<PurchaseInfo> PurchaseProperty() const {
        return purchase_.AsReadOnly();
    }
    void PurchaseHandled() override;
    // The purchase's Id: empty while none waits.
    platform::reactive::Observable<std::string> PurchasedPassIds() const override;

private:
    platform::reactive::ReactiveProperty<PurchaseInfo> purchase_;
    std::function<bool(const std::string&)> isKnownPass_;
    adventure::IAdventureProgressProvider* progress_ = nullptr;
};

}  // namespace tobrins::shop
