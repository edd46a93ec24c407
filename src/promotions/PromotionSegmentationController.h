#pragma once

#include <functional>
#include <optional>
#include <string>

#include "promotions/CriteriaArray.h"
#include "promotions/PromotionContentConfigList.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionSegmentationData.h"
#include "promotions/SegmentationQueryResult.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::promotions {

// Which content(s) a promotion offers this player: the promotion's own content, its group of contents,
// or the content of the first segment whose payment criteria hold. A segmented choice is fixed in
// "promoSegmentation.json" when the promotion starts and kept until it closes.
class PromotionSegmentationController {
public:
    // Whether every criterion of a segment holds for the player (CriteriaInfo::AllCriteriaOk).
    using CriteriaCheck = std::function<bool(const CriteriaArray&)>;

    PromotionSegmentationController(userdata::IUserDataProxy<PromotionSegmentationData>& data,
                                    const PromotionModeConfigs& configs, CriteriaCheck allCriteriaOk);
    PromotionSegmentationController(const PromotionSegmentationController&) = delete;
    PromotionSegmentationController& operator=(const PromotionSegmentationController&) = delete;

    // The offer content(s) of the promotion; writes nothing.
    bool QueryContent(const std::string& promotionId, SegmentationQueryResult& result) const;
    // The content to activate the promotion with; fixes a segmented choice for the player.
    bool TryGetContentOrIssue(const std::string& promotionId,
                              std::optional<PromotionContentConfigList>& content);
    // The content ids alone, for kinds that resolve the ids in their own configs; never reads the fixed
    // choices.
    bool QuerySegmentationResult(const std::string& promotionId, SegmentationQueryResult& result) const;
    // The segments whose criteria hold, into `result`.
    bool QuerySegmentation(const std::string& promotionId, SegmentationQueryResult& result) const;
    // Forgets the content fixed for the promotion (it stays nameable as bought for the run).
    void OnPromotionClose(const std::string& promotionId);
    // The content bought or fixed for the promotion; false when there is none.
    bool TryGetBoughtContentId(const std::string& promotionId, std::string& contentId) const;
    // The promotion a content was fixed for, or the content id itself when it is a promotion id.
    bool TryGetPromotionId(const std::string& contentId, std::string& promotionId) const;

private:
    // Clears the result and fills it with the promotion's own content when the content config has one.
    bool StartWithOwnContent(const std::string& promotionId, SegmentationQueryResult& result) const;
    // Adds the content under `contentId`, or logs that it is missing.
    void AddContent(const std::string& contentId, SegmentationQueryResult& result) const;
    void Issue(const std::string& promotionId, const std::string& contentId);

    userdata::IUserDataProxy<PromotionSegmentationData>& data_;
    const PromotionModeConfigs& configs_;
    CriteriaCheck allCriteriaOk_;
};

}  // namespace tobrins::promotions
