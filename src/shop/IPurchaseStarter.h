#pragma once

#include <functional>
#include <string>

#include "shop/Payout.h"

namespace tobrins::shop {

class IPurchaseProcessor;

// What a purchase processor needs of the game's purchase manager: to be found by its name, and to
// start a store purchase.
class IPurchaseStarter {
public:
    virtual ~IPurchaseStarter() = default;

    // A second processor of one name is refused with an error line.
    virtual void RegisterProcessor(IPurchaseProcessor& processor) = 0;
    // onSuccess once the store dialog is asked for, onFail when the purchase cannot start; either
    // may be empty.
    virtual void TryInitiatePurchaseWithId(const std::string& productId, const std::string& contentId,
                                           const std::string& definitionId, const Payout& payout,
                                           std::function<void()> onSuccess, std::function<void()> onFail) = 0;
    // The store's price text of the product, else "$" and its configured price; "" when unknown.
    virtual std::string GetIAPPriceForItem(const std::string& definitionId) = 0;
};

}  // namespace tobrins::shop
