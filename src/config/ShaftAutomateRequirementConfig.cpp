#include "config/ShaftAutomateRequirementConfig.h"

#include "platform/reflect/InstantiateType.h"

#include "config/ConfigEntryCheck.h"

namespace tobrins::config {

std::string ShaftAutomateRequirementConfig::EntryProblem(const platform::json::Value& entry) {
    std::string problem;
    ConfigEntryCheck::EnumMember<common::RarityType>(entry, "rarity", problem);
    return problem;
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::ShaftAutomateRequirementConfig)
