#pragma once

#include <string>
#include <vector>

#include "balance/MegaPromotionBonusReward.h"
#include "balance/PromotionRewardConversion.h"
#include "meta/DailyRewardsConfig.h"
#include "promotions/MegaPromotionBonusRewardConfig.h"
#include "promotions/MegaPromotionsBonusRewardsConfig.h"
#include "promotions/PromotionContentConfigList.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionsData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::balance {

class IUniversalRewardFormulaInfo;

// The rewards an offer pays, with their amount formulas evaluated, for the purchase processor and the
// offer views.
class PromotionsContentConvertService {
public:
    using Reward = PromotionRewardConversion::Reward;

    PromotionsContentConvertService(userdata::IUserDataProxy<promotions::PromotionsData>& promotionsData,
                                    const meta::DailyRewardsCollectionConfig& dailyRewards,
                                    const IUniversalRewardFormulaInfo& formulas,
                                    const promotions::PromotionSegmentationController& segmentation);
    PromotionsContentConvertService(const PromotionsContentConvertService&) = delete;
    PromotionsContentConvertService& operator=(const PromotionsContentConvertService&) = delete;

    // The rewards of the content the promotion offers now; none when it has no content.
    std::vector<Reward> GetPromotionsCalculatedContent(const std::string& promotionId) const;
    // The rewards of that content of the promotion. A line that cannot be converted is logged and its
    // exception thrown on, so nothing is paid from a partial list.
    std::vector<Reward> GetPromotionsCalculatedContent(
        const std::string& promotionId, const promotions::PromotionContentConfigList& content) const;

    // The bonus rewards of the mega promotion, in config order, each in the Closed state until its
    // slot is copied in; none when it has no bonus rewards config. A reward that cannot be converted
    // is logged and stands as a bare reward that pays nothing, so the indexes stay those of the slots.
    std::vector<MegaPromotionBonusReward> GetMegaPromotionsCalculatedBonusRewards(
        const std::string& megaPromotionId,
        const promotions::MegaPromotionsBonusRewardsConfig& bonusRewards) const;
    // One bonus reward line: the kinds of the offers' lines, with coins and without the card chosen
    // by a trigger or daily rewards (those give a bare reward).
    Reward ConvertMegaBonusReward(const promotions::MegaPromotionBonusRewardConfig& line) const;

private:
    userdata::IUserDataProxy<promotions::PromotionsData>& promotionsData_;
    const meta::DailyRewardsCollectionConfig& dailyRewards_;
    const IUniversalRewardFormulaInfo& formulas_;
    const promotions::PromotionSegmentationController& segmentation_;
};

}  // namespace tobrins::balance
