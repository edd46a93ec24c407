#pragma once

#include <functional>
#include <string>
#include <utility>

#include "common/ProductType.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "shop/AbstractPurchaseProcessor.h"
#include "shop/PromotionPurchase.h"
#include "shop/PruvoPurchaseProcessorName.h"
#include "shop/PurchaseInfo.h"

namespace tobrins::shop {

// A processor whose feature pays the purchase and answers whether it did: it starts purchases of one
// kind under its own name, hands each paid one (as a Purchased) to the feature's deliverer, and answers
// that. A purchase nothing was given for (none set, or the feature refused it) is left unconfirmed at
// the store, which delivers it again. A delivered purchase is then published on PurchasedStream (save
// points, analytics).
template <PruvoPurchaseProcessorName ProcessorName, common::ProductType Kind, typename Purchased>
class DeliveringPurchaseProcessor : public AbstractPurchaseProcessor {
public:
    using Deliverer = std::function<bool(const Purchased&)>;
    using AbstractPurchaseProcessor::AbstractPurchaseProcessor;

    std::string Name() const override { return ToString(ProcessorName); }

    void TryBuy(const std::string& productId, const std::string& contentId, const std::string& definitionId) {
        Buy(Kind, Name(), productId, contentId, definitionId);
    }

    // The feature that pays; set by the scene root once the feature exists.
    void SetDeliverer(Deliverer deliverer) { deliverer_ = std::move(deliverer); }

    platform::task::Task<bool> ProcessPurchase(PurchaseInfo info) override {
        if (!deliverer_) {
            platform::log::Logger::Error("{}> No feature pays purchase {} / {}; left unconfirmed", Name(),
                                         info.Id, info.ContentId);
            return platform::task::Task<bool>::FromResult(false);
        }
        Purchased purchase = AsPurchased<Purchased>(std::move(info));
        const bool delivered = deliverer_(purchase);
        if (delivered) {
            purchased_.OnNext(purchase);
        }
        return platform::task::Task<bool>::FromResult(delivered);
    }

    platform::reactive::Observable<Purchased> PurchasedStream() const { return purchased_; }

private:
    Deliverer deliverer_;
    platform::reactive::Subject<Purchased> purchased_;
};

}  // namespace tobrins::shop
