#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/StoreTypes.h"

namespace tobrins::platform::sdk {

class IStoreListener;

// A platform's in-app purchase store.
class IStore {
public:
    virtual ~IStore() = default;

    // Starts the store with the products to sell; the answer comes to the listener on a later
    // turn of the main loop. After a success, purchases still unconfirmed from before are
    // delivered through ProcessPurchase. The listener must outlive the store or a later
    // Initialize with another listener.
    virtual void Initialize(IStoreListener& listener, std::vector<ProductDefinition> definitions) = 0;
    // The product with that id; nothing before a successful initialisation.
    virtual std::optional<StoreProduct> FindProduct(const std::string& productId) const = 0;
    // Starts a purchase; the outcome comes to the listener on a later turn.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Confirms the unconfirmed purchase product.TransactionId of product.DefinitionId: the store
    // stops delivering it. Unknown ones are ignored.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
    // The subscription state; nothing for an unknown product or one that is no subscription.
    // Throws NoReceiptError for a subscription never bought.
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& productId) const = 0;
};

}  // namespace tobrins::platform::sdk
