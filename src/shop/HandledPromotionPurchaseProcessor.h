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

// A promotion processor whose promotion pays: each paid purchase goes to the handler, which
// answers whether it delivered it (the purchase was the running offer's). Only a delivered
// purchase is confirmed to the store and published on PurchasedStream; without a handler, or
// when the handler refuses, the purchase stays unconfirmed and the store delivers it again.
template <PruvoPurchaseProcessorName ProcessorName>
class HandledPromotionPurchaseProcessor : public AbstractPurchaseProcessor {
public:
    using Handler = std::function<bool(const PromotionPurchase&)>;

    using AbstractPurchaseProcessor::AbstractPurchaseProcessor;

    std::string Name() const override { return ToString(ProcessorName); }

    void SetHandler(Handler handler) { handler_ = std::move(handler); }

    void TryBuy(const std::string& productId, const std::string& contentId, const std::string& definitionId) {
        Buy(common::ProductType::Promotion, Name(), productId, contentId, definitionId);
    }

    platform::task::Task<bool> ProcessPurchase(PurchaseInfo info) override {
        std::string id = info.Id;
        std::string contentId = info.ContentId;
        PromotionPurchase purchase{std::move(info), std::move(id), std::move(contentId)};
        if (!handler_) {
            platform::log::Logger::Error("{}> No promotion takes purchase {} ({}) now", Name(),
                                         purchase.PromotionId, purchase.ContentId);
            return platform::task::Task<bool>::FromResult(false);
        }
        if (!handler_(purchase)) {
            return platform::task::Task<bool>::FromResult(false);
        }
        purchased_.OnNext(purchase);
        return platform::task::Task<bool>::FromResult(true);
    }

    platform::reactive::Observable<PromotionPurchase> PurchasedStream() const { return purchased_; }

private:
    Handler handler_;
    platform::reactive::Subject<PromotionPurchase> purchased_;
};

}  // namespace tobrins::shop
