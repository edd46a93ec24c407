#pragma once

#include <string>

#include "platform/sdk/StoreTypes.h"
#include "shop/IAPProduct.h"

namespace tobrins::shop {

// What a purchase processor is given to pay a purchase out.
struct PurchaseInfo {
    IAPProduct BoughtProductInfo;
    platform::sdk::StoreProduct Product;
    // The processor that pays it out; empty for a restored purchase.
    std::string Processor;
    // The game-side id of what was bought (a promotion, a gem shop slot, "PiggyBank"...).
    std::string Id;
    // The game-side content id; empty where the feature has none.
    std::string ContentId;
    bool IsRestoring = false;

    friend bool operator==(const PurchaseInfo&, const PurchaseInfo&) = default;
};

}  // namespace tobrins::shop
