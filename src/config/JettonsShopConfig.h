#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "config/JettonsShopExtraReward.h"
#include "config/JettonsShopGroup.h"
#include "config/JettonsShopSlot.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The jettons shop of a mode: its groups and slots, in the order the shop shows them, and the
// extra rewards for jettons spent.
struct JettonsShopConfig {
    std::vector<JettonsShopExtraReward> ExtraRewards;
    platform::json::OrderedMap<std::string, JettonsShopGroup> Groups;
    platform::json::OrderedMap<std::string, JettonsShopSlot> Slots;

    friend bool operator==(const JettonsShopConfig&, const JettonsShopConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<JettonsShopConfig>& type) {
        type.Name("JettonsShopConfig")
            .Field("ExtraRewards", &JettonsShopConfig::ExtraRewards, "extraRewards")
            .Field("Groups", &JettonsShopConfig::Groups, "groups")
            .Field("Slots", &JettonsShopConfig::Slots, "slots");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::JettonsShopConfig)
