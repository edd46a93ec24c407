/*
 * Turns the kind of a purchase into the number analytics gets, and logs a kind that has none.
 */
#include "shop/PurchaseEventType.h"

#include <string>

#include "platform/log/Logger.h"

namespace tobrins::shop::PurchaseEventTypeExtensions {

namespace {

// A value outside the enumeration leaves the switch and is written as its number, so a cast 9 is
// logged as "9".
std::string NameOf(PurchaseEventType type) {
    switch (type) {
        case PurchaseEventType::Undefined:
            return "Undefined";
        case PurchaseEventType::Elixir:
            return "Elixir";
        case PurchaseEventType::TimePotion:
            return "TimePotion";
        case PurchaseEventType::FreeChest:
            return "FreeChest";
        case PurchaseEventType::Chest:
            return "Chest";
        case PurchaseEventType::Crystal:
            return "Crystal";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace

// Known kinds are sent as their enumerator values, so Chest gives 4 and renumbering the
// enumeration would change what is reported. Undefined and values outside the enumeration both
// reach the log and give 0.
std::int32_t ToAnalytics(PurchaseEventType type) {
    switch (type) {
        case PurchaseEventType::Elixir:
        case PurchaseEventType::TimePotion:
        case PurchaseEventType::FreeChest:
        case PurchaseEventType::Chest:
        case PurchaseEventType::Crystal:
            return static_cast<std::int32_t>(type);
        case PurchaseEventType::Undefined:
            break;
    }
    platform::log::Logger::Error("Unknown PurchaseEventType: {0}", NameOf(type));
    return 0;
}

}  // namespace tobrins::shop::PurchaseEventTypeExtensions
