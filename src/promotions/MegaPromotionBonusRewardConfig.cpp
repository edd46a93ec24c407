#include "promotions/MegaPromotionBonusRewardConfig.h"

#include "config/ConfigEntryCheck.h"
#include "platform/reflect/InstantiateType.h"

namespace tobrins::promotions {

std::string MegaPromotionBonusRewardConfig::EntryProblem(const platform::json::Value& entry) {
    std::string problem;
    if (!config::ConfigEntryCheck::EnumMember<config::UniversalRewardType>(entry, "rewardType", problem)) {
        return problem;
    }
    const platform::json::Value* time = config::ConfigEntryCheck::FindMember(entry, "timeToNext");
    if (time != nullptr && time->IsNumber() && time->AsDouble() < 0) {
        return "\"timeToNext\" is negative";
    }
    return problem;
}

}  // namespace tobrins::promotions

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::MegaPromotionBonusRewardConfig)
