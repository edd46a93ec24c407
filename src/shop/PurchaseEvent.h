#pragma once

#include <cstdint>
#include <string>

#include "shop/PurchaseEventType.h"

namespace tobrins::shop {

// One purchase paid with the game's own currencies (or free): what, for how much, from which slot.
struct PurchaseEvent {
    PurchaseEventType Type = PurchaseEventType::Undefined;
    // The price paid; for a free chest, the offer's price.
    std::int64_t Amount = 0;
    // The key of the shop slot; empty when the slot could not be found.
    std::string SlotId;

    friend bool operator==(const PurchaseEvent&, const PurchaseEvent&) = default;
};

}  // namespace tobrins::shop
