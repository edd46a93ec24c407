#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"
#include "promotions/BaseShopPromotionConfig.h"

namespace tobrins::promotions {

// The welcome bonus: a gem promotion without an end date, on sale until the player has bought up
// every one of its slots.
struct WelcomeBonusRubyConfig : BaseShopPromotionConfig {
    friend bool operator==(const WelcomeBonusRubyConfig&, const WelcomeBonusRubyConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WelcomeBonusRubyConfig>& type) {
        type.Name("WelcomeBonusRubyConfig").Base<BaseShopPromotionConfig>();
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::WelcomeBonusRubyConfig)
