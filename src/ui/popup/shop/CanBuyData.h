#pragma once

#include "platform/numeric/BigInteger.h"

namespace tobrins::ui::popup::shop {

// Whether the player can pay a price now, with the amount held and the amount asked, so that a
// refused purchase can tell how much is missing.
struct CanBuyData {
    bool CanBuy = false;
    platform::numeric::BigInteger CurrentValue;
    platform::numeric::BigInteger TargetValue;

    friend bool operator==(const CanBuyData&, const CanBuyData&) = default;
};

}  // namespace tobrins::ui::popup::shop
