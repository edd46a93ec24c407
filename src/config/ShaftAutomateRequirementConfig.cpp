#include "config/ShaftAutomateRequirementConfig.h"

#include "config/ConfigEntryCheck.h"

namespace tobrins::config {

std::string ShaftAutomateRequirementConfig::EntryProblem(const platform::json::Value& entry) {
    std::string problem;
    ConfigEntryCheck::EnumMember<common::RarityType>(entry, "rarity", problem);
    return problem;
}

}  // namespace tobrins::config
