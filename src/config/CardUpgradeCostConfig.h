#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// What one upgrade level of a card costs.
struct CardUpgradeCostConfig {
    std::int32_t Elixir = 0;
    // Copies of the card spent.
    std::int32_t Cards = 0;

    friend bool operator==(const CardUpgradeCostConfig&, const CardUpgradeCostConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CardUpgradeCostConfig>& type) {
        type.Name("CardUpgradeCostConfig")
            .Field("Elixir", &CardUpgradeCostConfig::Elixir, "elixir")
            .Field("Cards", &CardUpgradeCostConfig::Cards, "cards");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::CardUpgradeCostConfig)
