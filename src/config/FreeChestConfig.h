#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The free chest of a mode: the chest it gives and the formulas of its timer, by name.
struct FreeChestConfig {
    std::string DefaultChestId;
    platform::json::OrderedMap<std::string, std::string> Formulas;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<FreeChestConfig>& type) {
        type.Name("FreeChestConfig")
            .Field("DefaultChestId", &FreeChestConfig::DefaultChestId, "defaultChestId")
            .Field("Formulas", &FreeChestConfig::Formulas, "formulas");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::FreeChestConfig)
