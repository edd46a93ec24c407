#pragma once

#include <string>

#include "platform/sdk/StoreTypes.h"

namespace tobrins::shop {

// One purchase the store delivered, waiting to be paid out.
struct PurchaseData {
    // The store product id.
    std::string DefinitionId;
    platform::sdk::StoreProductType Type = platform::sdk::StoreProductType::Consumable;
    std::string TransactionId;
    // Always empty on this platform.
    std::string AppleOriginalTransactionId;
    // The store's proof of purchase; never logged or reported.
    std::string Receipt;

    friend bool operator==(const PurchaseData&, const PurchaseData&) = default;
};

}  // namespace tobrins::shop
