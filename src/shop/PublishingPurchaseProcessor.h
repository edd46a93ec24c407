#pragma once

#include <string>
#include <utility>

#include "common/ProductType.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "shop/AbstractPurchaseProcessor.h"
#include "shop/PromotionPurchase.h"
#include "shop/PruvoPurchaseProcessorName.h"
#include "shop/PurchaseInfo.h"

namespace tobrins::shop {

// A processor that pays nothing itself: it starts purchases of one kind under its own name, and
// hands each paid one to its feature on PurchasedStream (a subscriber sees only what is published
// after it subscribed).
template <PruvoPurchaseProcessorName ProcessorName, common::ProductType Kind, typename Purchased>
class PublishingPurchaseProcessor : public AbstractPurchaseProcessor {
public:
    using AbstractPurchaseProcessor::AbstractPurchaseProcessor;

    std::string Name() const override { return ToString(ProcessorName); }

    void TryBuy(const std::string& productId, const std::string& contentId, const std::string& definitionId) {
        Buy(Kind, Name(), productId, contentId, definitionId);
    }

    platform::task::Task<bool> ProcessPurchase(PurchaseInfo info) override {
        purchased_.OnNext(AsPurchased<Purchased>(std::move(info)));
        return platform::task::Task<bool>::FromResult(true);
    }

    platform::reactive::Observable<Purchased> PurchasedStream() const { return purchased_; }

private:
    platform::reactive::Subject<Purchased> purchased_;
};

}  // namespace tobrins::shop
