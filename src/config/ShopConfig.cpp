#include "config/ShopConfig.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::config {

std::string ShopConfig::SlotNameToken(std::string_view slotId) {
    return "Shop.Slot.Name." + std::string(slotId);
}

std::string ShopConfig::NewSlotNameToken(std::string_view slotId) {
    return "New.Shop.Slot.Name." + std::string(slotId);
}

std::string ShopConfig::SlotIconName(std::string_view slotId) {
    return "Shop.Slot.Icon." + std::string(slotId);
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::ShopConfig)
