#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "shop/PurchaseInfo.h"

namespace tobrins::shop {

// A paid promotion purchase as its promotion's processor hands it on.
struct PromotionPurchase {
    PurchaseInfo Info;
    std::string PromotionId;
    std::string ContentId;

    friend bool operator==(const PromotionPurchase&, const PromotionPurchase&) = default;
};

// A paid purchase in the form a processor hands it on: as it is, or as a promotion purchase naming
// its promotion and content.
template <typename Purchased>
Purchased AsPurchased(PurchaseInfo info) {
    if constexpr (std::is_same_v<Purchased, PromotionPurchase>) {
        std::string id = info.Id;
        std::string contentId = info.ContentId;
        return PromotionPurchase{std::move(info), std::move(id), std::move(contentId)};
    } else {
        return info;
    }
}

}  // namespace tobrins::shop
