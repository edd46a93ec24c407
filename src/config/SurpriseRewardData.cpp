#include "config/SurpriseRewardData.h"

#include "config/ConfigEntryCheck.h"

namespace tobrins::config {

std::string SurpriseRewardData::EntryProblem(const platform::json::Value& entry) {
    std::string problem;
    ConfigEntryCheck::EnumMember<UniversalRewardType>(entry, "type", problem);
    return problem;
}

}  // namespace tobrins::config
