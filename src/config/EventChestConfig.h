#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// What an event chest adds to its contents.
struct EventChestConfig {
    // The formula of the crowns the chest gives.
    std::string CrownFormula;

    friend bool operator==(const EventChestConfig&, const EventChestConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventChestConfig>& type) {
        type.Name("EventChestConfig").Field("CrownFormula", &EventChestConfig::CrownFormula, "CrownFormula");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::EventChestConfig)
