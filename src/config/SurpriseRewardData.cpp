#include "config/SurpriseRewardData.h"

#include "platform/reflect/InstantiateType.h"

#include "config/ConfigEntryCheck.h"

namespace tobrins::config {

std::string SurpriseRewardData::EntryProblem(const platform::json::Value& entry) {
    std::string problem;
    ConfigEntryCheck::EnumMember<UniversalRewardType>(entry, "type", problem);
    return problem;
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::SurpriseRewardData)
