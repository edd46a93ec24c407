#pragma once

#include "platform/reflect/ExternType.h"

#include <optional>
#include <string>

#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The price of a jettons shop slot: an amount of a resource, or a store purchase.
struct JettonsShopPrice {
    UniversalRewardType Resource = UniversalRewardType::Gem;
    platform::numeric::BigInteger Amount{0};
    // The store product, when the slot is bought with money.
    std::optional<std::string> IapId;

    friend bool operator==(const JettonsShopPrice&, const JettonsShopPrice&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<JettonsShopPrice>& type) {
        type.Name("JettonsShopPrice")
            .Field("Resource", &JettonsShopPrice::Resource, "resource")
            .Field("Amount", &JettonsShopPrice::Amount, "amount")
            .Field("IapId", &JettonsShopPrice::IapId, "androidId");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::JettonsShopPrice)
