#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"
#include "promotions/PromotionType.h"

namespace tobrins::promotions {

// The parameters of one promotion. Only its kind is read outside the promotions; the rest of its
// members are theirs.
struct PromotionParametersConfig {
    PromotionType Type = PromotionType::Standard;

    bool IsSpecial() const { return Type == PromotionType::Special; }

    friend bool operator==(const PromotionParametersConfig&, const PromotionParametersConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionParametersConfig>& type) {
        type.Name("PromotionParametersConfig").Field("Type", &PromotionParametersConfig::Type, "type");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionParametersConfig)
