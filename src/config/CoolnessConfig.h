/*
 * Holds the coolness settings as plain data and tells the reflection layer which document key
 * belongs to which member.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "config/RotationConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// How a player's coolness is reckoned from purchases and watched ads, and the rotation table that
// coolness steers.
struct CoolnessConfig {
    platform::json::OrderedMap<std::string, std::int32_t> PurchaseCoolness;
    // Two integer keys lead to one number: the outer key picks a map, the inner one the value in
    // it.
    platform::json::OrderedMap<std::int32_t, platform::json::OrderedMap<std::int32_t, std::int32_t>>
        AdCoolness;
    // Zero until a document sets it, so code that divides by it must check first.
    float GemDollarExchangeRate = 0.0F;
    config::RotationConfig Rotation;

    // Compares member by member; the float must match exactly, without tolerance.
    friend bool operator==(const CoolnessConfig&, const CoolnessConfig&) = default;

    // Being a template, the body is compiled only where it is instantiated.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CoolnessConfig>& type) {
        type.Name("CoolnessConfig")
            .Field("PurchaseCoolness", &CoolnessConfig::PurchaseCoolness, "purchaseCoolness")
            .Field("AdCoolness", &CoolnessConfig::AdCoolness, "adCoolness")
            .Field("GemDollarExchangeRate", &CoolnessConfig::GemDollarExchangeRate, "gemDollarExchangeRate")
            .Field("Rotation", &CoolnessConfig::Rotation, "rotation");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::CoolnessConfig)
