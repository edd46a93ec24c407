#include "balance/PromotionsContentConvertService.h"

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
    if (!segmentation_.QueryContent(promotionId, result) || result.Content() == nullptr) {
        return {};
    }
    return GetPromotionsCalculatedContent(promotionId, *result.Content());
}

std::vector<PromotionsContentConvertService::Reward>
PromotionsContentConvertService::GetPromotionsCalculatedContent(
    const std::string& promotionId, const promotions::PromotionContentConfigList& content) const {
    const auto requiredCards = [this](const std::string& id) {
        const auto& cards = promotionsData_.ReadOnly().AutoPromoData().RequiredSpecificCardData;
        const auto card = cards.find(id);
        return card == cards.end() ? std::string() : card->second;
    };
    return PromotionRewardConversion::GetRewards(content, requiredCards, dailyRewards_, promotionId,
                                                 formulas_);
}

}  // namespace tobrins::balance
