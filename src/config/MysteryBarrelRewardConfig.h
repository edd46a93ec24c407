#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "config/UniversalRewardType.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One reward a mystery barrel may give, with formulas for its chance and its amount.
struct MysteryBarrelRewardConfig {
    static constexpr std::string_view EntryLogFeature = "MysteryBarrel";

    UniversalRewardType Type = UniversalRewardType::Gem;
    std::string WeightFormula;
    std::string ValueFormula;

    // "[Type:Gem WeightFormula:1 ValueFormula:5]", for logs.
    std::string ToString() const;

    // A reward without a kind would pay gems; it is left out instead.
    static std::string EntryProblem(const platform::json::Value& entry);

    friend bool operator==(const MysteryBarrelRewardConfig&, const MysteryBarrelRewardConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MysteryBarrelRewardConfig>& type) {
        type.Name("MysteryBarrelRewardConfig")
            .Field("Type", &MysteryBarrelRewardConfig::Type, "type")
            .Field("WeightFormula", &MysteryBarrelRewardConfig::WeightFormula, "weightFormula")
            .Field("ValueFormula", &MysteryBarrelRewardConfig::ValueFormula, "valueFormula");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::MysteryBarrelRewardConfig)
