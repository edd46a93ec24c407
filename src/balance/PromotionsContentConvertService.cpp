/*
 * Supplies the rewards of offers and of mega promotion bonuses by handing their config lines to
 * PromotionRewardConversion. The content of an offer comes from the segmentation or from the
 * caller, and its chosen card is looked up in the saved promotions data. The two differ on
 * failure: an offer passes the exception on, while a bonus list puts a bare reward in the failed
 * place. The service stores references and only reads through them, so the objects given to the
 * constructor have to outlive it.
 */
#include "balance/PromotionsContentConvertService.h"

#include <exception>
#include <memory>

#include "platform/log/Logger.h"
#include "promotions/SegmentationQueryResult.h"

namespace tobrins::balance {

PromotionsContentConvertService::PromotionsContentConvertService(
    userdata::IUserDataProxy<promotions::PromotionsData>& promotionsData,
    const meta::DailyRewardsCollectionConfig& dailyRewards, const IUniversalRewardFormulaInfo& formulas,
    const promotions::PromotionSegmentationController& segmentation)
    : promotionsData_(promotionsData),
      dailyRewards_(dailyRewards),
      formulas_(formulas),
      segmentation_(segmentation) {}

std::vector<PromotionsContentConvertService::Reward>
PromotionsContentConvertService::GetPromotionsCalculatedContent(const std::string& promotionId) const {
    promotions::SegmentationQueryResult result;
    // A failed query and a successful one without content look the same to the caller: both give
    // an empty list.
    if (!segmentation_.QueryContent(promotionId, result) || result.Content() == nullptr) {
        return {};
    }
    return GetPromotionsCalculatedContent(promotionId, *result.Content());
}

std::vector<PromotionsContentConvertService::Reward>
PromotionsContentConvertService::GetPromotionsCalculatedContent(
    const std::string& promotionId, const promotions::PromotionContentConfigList& content) const {
    // The saved data is read only when a RequiredSpecificCard line asks for its card. Capturing
    // this is enough, because the lookup is used within the GetRewards call below and not stored
    // here.
    const auto requiredCards = [this](const std::string& id) {
        const auto& cards = promotionsData_.ReadOnly().AutoPromoData().RequiredSpecificCardData;
        const auto card = cards.find(id);
        return card == cards.end() ? std::string() : card->second;
    };
    return PromotionRewardConversion::GetRewards(content, requiredCards, dailyRewards_, promotionId,
                                                 formulas_);
}

std::vector<MegaPromotionBonusReward>
PromotionsContentConvertService::GetMegaPromotionsCalculatedBonusRewards(
    const std::string& megaPromotionId,
    const promotions::MegaPromotionsBonusRewardsConfig& bonusRewards) const {
    std::vector<MegaPromotionBonusReward> rewards;
    const auto list = bonusRewards.find(megaPromotionId);
    if (list == bonusRewards.end()) {
        return rewards;
    }
    rewards.reserve(list->second.size());
    for (const promotions::MegaPromotionBonusRewardConfig& line : list->second) {
        try {
            // The conversion runs before the list grows, so when it throws, rewards.size() is
            // still the zero-based index of the failed line: a failure in the third line is logged
            // as 2.
            rewards.emplace_back(ConvertMegaBonusReward(line));
        } catch (const std::exception& error) {
            platform::log::Logger::Error("MegaPromotion> Bonus reward {} of {} cannot be converted: {}",
                                         rewards.size(), megaPromotionId, error.what());
            rewards.emplace_back(std::make_shared<BasePromotionReward>());
        }
    }
    return rewards;
}

PromotionsContentConvertService::Reward PromotionsContentConvertService::ConvertMegaBonusReward(
    const promotions::MegaPromotionBonusRewardConfig& line) const {
    using Kind = config::UniversalRewardType;
    // These two kinds are turned away before the conversion, so their formulas are not evaluated,
    // and the blank card lookup and blank promotion id passed below do not affect any reward.
    if (line.RewardType == Kind::RequiredSpecificCard || line.RewardType == Kind::DailyRewards) {
        return std::make_shared<BasePromotionReward>();
    }
    return PromotionRewardConversion::ConvertConfig(
        line, [](const std::string&) { return std::string(); }, dailyRewards_, std::string(), formulas_);
}

}  // namespace tobrins::balance
