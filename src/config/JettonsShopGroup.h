#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "config/ShopColor.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A group of slots of the jettons shop, shown under one title.
struct JettonsShopGroup {
    // The string-table key of the title.
    std::string TitleToken;
    ShopColor Color = ShopColor::Undefined;

    friend bool operator==(const JettonsShopGroup&, const JettonsShopGroup&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<JettonsShopGroup>& type) {
        type.Name("JettonsShopGroup")
            .Field("TitleToken", &JettonsShopGroup::TitleToken, "titleToken")
            .Field("Color", &JettonsShopGroup::Color, "color");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::JettonsShopGroup)
