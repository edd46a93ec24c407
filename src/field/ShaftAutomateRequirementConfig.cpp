#include "field/ShaftAutomateRequirementConfig.h"

#include "platform/reflect/InstantiateType.h"

#include "config/ConfigEntryCheck.h"

namespace tobrins::field {

std::string ShaftAutomateRequirementConfig::EntryProblem(const platform::json::Value& entry) {
    std::string problem;
    config::ConfigEntryCheck::EnumMember<common::RarityType>(entry, "rarity", problem);
    return problem;
}

}  // namespace tobrins::field

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::ShaftAutomateRequirementConfig)
