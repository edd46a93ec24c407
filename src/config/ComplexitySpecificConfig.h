#pragma once

#include <string>

namespace tobrins::config {

// The names of the config variants that a live event's difficulty picks for shaft automation,
// gates on levels and shaft bonus levels.
struct ComplexitySpecificConfig {
    std::string ShaftAutomateConfigName;
    std::string GatesOnLevelsConfigName;
    std::string ShaftBonusLevelsConfigName;

    // What the main game and an event without a chosen variant use.
    static const ComplexitySpecificConfig& Default() {
        static const ComplexitySpecificConfig shared{"default", "default", "default"};
        return shared;
    }

    friend bool operator==(const ComplexitySpecificConfig&, const ComplexitySpecificConfig&) = default;
};

}  // namespace tobrins::config
