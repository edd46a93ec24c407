#pragma once

#include <string>

#include "shop/ShopCategoryType.h"

namespace tobrins::shop {

// The shop's analytics: where the shop window was opened from, and the taps on its offers. The
// scene starts it with Initialize and ends it with Dispose.
class IShopAnalytics {
public:
    virtual ~IShopAnalytics() = default;

    virtual void Initialize() {}
    virtual void Dispose() {}
    // A tap on an offer of the shop, under the section it is reported for.
    virtual void ShopItemClick(const std::string& slotId, ShopCategoryType type) = 0;
};

}  // namespace tobrins::shop
