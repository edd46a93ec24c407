#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "balance/BasePromotionReward.h"
#include "config/ContentConfig.h"
#include "meta/DailyRewardsConfig.h"

namespace tobrins::promotions {
struct PromotionContentConfigList;
}  // namespace tobrins::promotions

namespace tobrins::balance {

class IUniversalRewardFormulaInfo;

// Turns the content lines of promotion offers into reward objects.
class PromotionRewardConversion {
public:
    using Reward = std::shared_ptr<BasePromotionReward>;
    // The card an offer of the promotion gives for its RequiredSpecificCard line; empty when none
    // was chosen.
    using RequiredCardLookup = std::function<std::string(const std::string& promotionId)>;

    // The rewards of every line of the content, in line order. A line that cannot be converted
    // is logged and its exception thrown on, so no partial list is answered.
    static std::vector<Reward> GetRewards(const promotions::PromotionContentConfigList& content,
                                          const RequiredCardLookup& requiredCards,
                                          const meta::DailyRewardsCollectionConfig& dailyRewards,
                                          const std::string& promotionId,
                                          const IUniversalRewardFormulaInfo& formulas);

    // One line. Its amount formula is evaluated; an amount beyond 64 bits is logged and kept at the
    // nearest 64-bit value. A kind that offers do not pay gives a bare reward of kind Gem without amount.
    static Reward ConvertConfig(const config::ContentConfig& line, const RequiredCardLookup& requiredCards,
                                const meta::DailyRewardsCollectionConfig& dailyRewards,
                                const std::string& promotionId, const IUniversalRewardFormulaInfo& formulas);
};

}  // namespace tobrins::balance
