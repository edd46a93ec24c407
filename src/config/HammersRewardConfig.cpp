/*
 * Checks the raw entry's "rewardType" against UniversalRewardType; the returned text stays empty
 * unless the check writes a problem.
 */
#include "config/HammersRewardConfig.h"

#include "config/ConfigEntryCheck.h"

namespace tobrins::config {

std::string HammersRewardConfig::EntryProblem(const platform::json::Value& entry) {
    std::string problem;
    ConfigEntryCheck::EnumMember<UniversalRewardType>(entry, "rewardType", problem);
    return problem;
}

}  // namespace tobrins::config
