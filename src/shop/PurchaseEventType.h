#pragma once

#include <cstdint>

namespace tobrins::shop {

// What a purchase paid with the game's own currencies bought.
enum class PurchaseEventType : std::int32_t {
    Undefined = 0,
    Elixir = 1,
    TimePotion = 2,
    FreeChest = 3,
    Chest = 4,
    Crystal = 5,
};

namespace PurchaseEventTypeExtensions {

// The number analytics reports for the kind; an unknown kind is logged and answers 0.
std::int32_t ToAnalytics(PurchaseEventType type);

}  // namespace PurchaseEventTypeExtensions

}  // namespace tobrins::shop
