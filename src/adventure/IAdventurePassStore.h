#pragma once

#include <string>

#include "platform/reactive/Observable.h"

namespace tobrins::adventure {

// The store side of the premium passes: the adventure purchase processor answers it.
class IAdventurePassStore {
public:
    virtual ~IAdventurePassStore() = default;

    // The id of the pass purchase waiting to be applied, empty while none waits. A subscriber gets
    // the current value at once, then every new one (a purchase, a restore, the clearing).
    virtual platform::reactive::Observable<std::string> PurchasedPassIds() const = 0;
    // Starts the store purchase of a pass; its result comes through PurchasedPassIds.
    virtual void TryBuy(const std::string& productId, const std::string& definitionId) = 0;
    // The store's price text of the product.
    virtual std::string GetIapPrice(const std::string& definitionId) = 0;
    // The waiting purchase is applied: it is released and the waiting value cleared.
    virtual void PurchaseHandled() = 0;

protected:
    IAdventurePassStore() = default;
    IAdventurePassStore(const IAdventurePassStore&) = default;
    IAdventurePassStore& operator=(const IAdventurePassStore&) = default;
};

}  // namespace tobrins::adventure
