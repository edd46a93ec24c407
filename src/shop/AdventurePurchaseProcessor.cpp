/*
 * Takes paid adventure passes from the store to the adventure. ProcessPurchase notes the pass in
 * the progress record, saves it, then publishes it through purchase_, which holds one purchase
 * until PurchaseHandled clears it. A second purchase replaces the first there, while the pending
 * list keeps both ids.
 */
#include "shop/AdventurePurchaseProcessor.h"

#include <algorithm>
#include <utility>

#include "adventure/AdventureProgressData.h"
#include "common/ProductType.h"
#include "platform/log/Logger.h"
#include "shop/IPurchaseStarter.h"
#include "shop/PruvoPurchaseProcessorName.h"

namespace tobrins::shop {

std::string AdventurePurchaseProcessor::Name() const {
    return ToString(PruvoPurchaseProcessorName::Adventure);
}

void AdventurePurchaseProcessor::TryBuy(const std::string& productId, const std::string& definitionId) {
    Buy(common::ProductType::Adventure, Name(), productId, {}, definitionId);
}

std::string AdventurePurchaseProcessor::GetIapPrice(const std::string& definitionId) {
    return Manager().GetIAPPriceForItem(definitionId);
}

platform::task::Task<bool> AdventurePurchaseProcessor::ProcessPurchase(PurchaseInfo info) {
    // With no check set, any id is accepted.
    if (isKnownPass_ && !isKnownPass_(info.Id)) {
        platform::log::Logger::Error(
            "Adventure> Premium Passes Config is not found for id: {}; the purchase is left unconfirmed",
            info.Id);
        return platform::task::Task<bool>::FromResult(false);
    }
    if (progress_ != nullptr) {
        auto& pending = progress_->AdventureProgress().ReadWrite().PendingPremiumPasses;
        // A purchase delivered again adds no second entry, though the record is still saved.
        if (std::find(pending.begin(), pending.end(), info.Id) == pending.end()) {
            pending.push_back(info.Id);
        }
        progress_->AdventureProgress().ForceSave();
    }
    // Forcing the notification lets a repeated, equal purchase reach subscribers. The move makes
    // this the last use of info.
    purchase_.SetValueAndForceNotify(std::move(info));
    return platform::task::Task<bool>::FromResult(true);
}

platform::reactive::Observable<std::string> AdventurePurchaseProcessor::PurchasedPassIds() const {
    return purchase_.AsReadOnly().Select([](const PurchaseInfo& info) { return info.Id; });
}

void AdventurePurchaseProcessor::PurchaseHandled() {
    purchase_.SetValueAndForceNotify(PurchaseInfo{});
}

}  // namespace tobrins::shop
