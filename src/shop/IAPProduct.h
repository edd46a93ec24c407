#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "shop/IAPDescription.h"

namespace tobrins::shop {

// One product the store sells.
struct IAPProduct {
    // US dollars as decimal text.
    std::string Price;
    // The store's product kind by number: 0 consumable, 1 non-consumable, 2 subscription.
    std::int32_t ProductType = 0;
    IAPDescription Description;
    std::string OfferId;

    // Price as a number; a text that is no number logs an error and gives 0.
    float PriceValue() const;

    friend bool operator==(const IAPProduct&, const IAPProduct&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<IAPProduct>& type) {
        type.Name("IAPProduct")
            .Field("Price", &IAPProduct::Price, "price")
            .Field("ProductType", &IAPProduct::ProductType, "productType")
            .Field("Description", &IAPProduct::Description, "description")
            .Field("OfferId", &IAPProduct::OfferId, "offerId");
    }
};

}  // namespace tobrins::shop

TOBRINS_REFLECT_EXTERN(tobrins::shop::IAPProduct)
