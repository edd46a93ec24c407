#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field {

// A card a shaft needs before it can be automated: its rarity and level.
struct ShaftAutomateRequirementConfig {
    static constexpr std::string_view EntryLogFeature = "ShaftAutomate";

    common::RarityType Rarity = common::RarityType::Common;
    std::int32_t Level = 0;

    // Without a known rarity the requirement would silently become one for the commonest card.
    static std::string EntryProblem(const platform::json::Value& entry);

    friend bool operator==(const ShaftAutomateRequirementConfig&,
                           const ShaftAutomateRequirementConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftAutomateRequirementConfig>& type) {
        type.Name("ShaftAutomateRequirementConfig")
            .Field("Rarity", &ShaftAutomateRequirementConfig::Rarity, "rarity")
            .Field("Level", &ShaftAutomateRequirementConfig::Level, "level");
    }
};

}  // namespace tobrins::field

TOBRINS_REFLECT_EXTERN(tobrins::field::ShaftAutomateRequirementConfig)
