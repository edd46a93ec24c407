#pragma once

#include <string>

#include "shop/PurchaseInfo.h"

namespace tobrins::shop {

// A paid promotion purchase as its promotion's processor hands it on.
struct PromotionPurchase {
    PurchaseInfo Info;
    std::string PromotionId;
    std::string ContentId;

    friend bool operator==(const PromotionPurchase&, const PromotionPurchase&) = default;
};

}  // namespace tobrins::shop
