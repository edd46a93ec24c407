/*
 * Tells which kinds of reward an offer content holds by scanning its reward lines on each call.
 */
#include "promotions/PromotionContentConfigList.h"

#include <algorithm>

#include "platform/reflect/InstantiateType.h"

namespace tobrins::promotions {

bool PromotionContentConfigList::TryGetDailyId(std::vector<std::string>& ids) const {
    ids.clear();
    for (const config::ContentConfig& line : Content) {
        if (line.RewardType == config::UniversalRewardType::DailyRewards) {
            // A daily line without a query id still adds an entry, so ids keeps one entry per
            // daily line and the result is true.
            ids.push_back(line.RewardQueryId.value_or(""));
        }
    }
    return !ids.empty();
}

bool PromotionContentConfigList::HasLineOf(config::UniversalRewardType type) const {
    return std::any_of(Content.begin(), Content.end(),
                       [type](const config::ContentConfig& line) { return line.RewardType == type; });
}

}  // namespace tobrins::promotions

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::PromotionContentConfigList)
