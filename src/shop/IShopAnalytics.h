#pragma once

#include <string>

#include "shop/ShopCategoryType.h"

namespace tobrins::shop {

// The shop's analytics: the clicks on its slots.
//
// Declared here with what the shop window calls; the events come with the spending analytics, and
// until then nothing is sent.
class IShopAnalytics {
public:
    virtual ~IShopAnalytics() = default;

    // A click on a slot of the shop, under the category it is reported for.
    virtual void ShopItemClick(const std::string& slotId, ShopCategoryType type) {
        static_cast<void>(slotId);
        static_cast<void>(type);
    }
};

}  // namespace tobrins::shop
