#pragma once

#include "platform/reflect/ExternType.h"

#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::meta {

// The gem prices, per missing unit, of the resources a card upgrade lacks.
struct GetAbsentResourceConfig {
    float AbsentElixirPrice = 0;
    float AbsentCrystalPrice = 0;
    platform::json::OrderedMap<common::RarityType, float> AbsentCardPrice;

    // The price of one missing card of the rarity; 0 for a rarity without a price.
    float GetCardPrice(common::RarityType cardRarity) const {
        auto found = AbsentCardPrice.find(cardRarity);
        return found == AbsentCardPrice.end() ? 0.0F : found->second;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GetAbsentResourceConfig>& type) {
        type.Name("GetAbsentResourceConfig")
            .Field("AbsentElixirPrice", &GetAbsentResourceConfig::AbsentElixirPrice, "elixir")
            .Field("AbsentCrystalPrice", &GetAbsentResourceConfig::AbsentCrystalPrice, "crystal")
            .Field("AbsentCardPrice", &GetAbsentResourceConfig::AbsentCardPrice, "cards");
    }
};

}  // namespace tobrins::meta

TOBRINS_REFLECT_EXTERN(tobrins::meta::GetAbsentResourceConfig)
