#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// The state of the jettons shop of one mode.
struct JettonsShopData {
    // The next extra reward, as an index into the jettons-shop config's list of extra rewards.
    std::int32_t ExtraRewardIndex = 0;
    platform::numeric::BigInteger JettonsSpent;
    // How often each slot was bought, by slot id.
    platform::json::OrderedMap<std::string, std::int32_t> SlotPurchaseCounters;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<JettonsShopData>& type) {
        type.Name("JettonsShopData")
            .Field("ExtraRewardIndex", &JettonsShopData::ExtraRewardIndex, "extraRewardIndex")
            .Field("JettonsSpent", &JettonsShopData::JettonsSpent, "jettonsSpent")
            .Field("SlotPurchaseCounters", &JettonsShopData::SlotPurchaseCounters, "slotPurchaseCounters");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::JettonsShopData)
