#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "config/ContentConfig.h"
#include "config/JettonsShopPrice.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One slot of the jettons shop.
struct JettonsShopSlot {
    std::string SlotId;
    // The key of the slot's group in the shop's groups.
    std::string Group;
    JettonsShopPrice Price;
    ContentConfig Reward;
    // How often the slot can be bought.
    std::int32_t Limit = 0;

    friend bool operator==(const JettonsShopSlot&, const JettonsShopSlot&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<JettonsShopSlot>& type) {
        type.Name("JettonsShopSlot")
            .Field("SlotId", &JettonsShopSlot::SlotId, "slotId")
            .Field("Group", &JettonsShopSlot::Group, "group")
            .Field("Price", &JettonsShopSlot::Price, "price")
            .Field("Reward", &JettonsShopSlot::Reward, "reward")
            .Field("Limit", &JettonsShopSlot::Limit, "limit");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::JettonsShopSlot)
