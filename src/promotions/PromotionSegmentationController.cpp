/*
 * Resolves a promotion id to the contents to offer. QueryContent tries the promotion's own
 * content, then its group, then the choice already fixed for the player, and last the segments
 * whose criteria hold; ResultType records which source answered. TryGetContentOrIssue turns that
 * type into a write: it fixes a fresh segmented choice, or replaces or drops one whose content has
 * left the configs. Closing a promotion moves its fixed choice to the closed ones, where the
 * lookup of bought contents still finds it.
 */
#include "promotions/PromotionSegmentationController.h"

#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::promotions {

// Data and configs are kept by reference, so both must outlive the controller. The check is called
// without a test for an empty function, which would throw std::bad_function_call.
PromotionSegmentationController::PromotionSegmentationController(
    userdata::IUserDataProxy<PromotionSegmentationData>& data, const PromotionModeConfigs& configs,
    CriteriaCheck allCriteriaOk)
    : data_(data), configs_(configs), allCriteriaOk_(std::move(allCriteriaOk)) {}

void PromotionSegmentationController::AddContent(const std::string& contentId,
                                                 SegmentationQueryResult& result) const {
    const auto content = configs_.PromotionContent.find(contentId);
    if (content == configs_.PromotionContent.end()) {
        platform::log::Logger::Error("Cannot find config for this content id {}", contentId);
        return;
    }
    // Config and id are added together, so the same index in both lists means the same content.
    result.ContentConfigs.push_back(content->second);
    result.ContentIdList.push_back(content->second.ContentId);
}

bool PromotionSegmentationController::StartWithOwnContent(const std::string& promotionId,
                                                          SegmentationQueryResult& result) const {
    // The reset comes before the lookup because the callers go on to append to the result after a
    // false return.
    result = SegmentationQueryResult{};
    const auto own = configs_.PromotionContent.find(promotionId);
    if (own == configs_.PromotionContent.end()) {
        return false;
    }
    result.ContentConfigs.push_back(own->second);
    result.ContentIdList.push_back(own->second.ContentId);
    result.ResultType = SegmentationQueryResultType::WithoutSegmentation;
    return true;
}

bool PromotionSegmentationController::QueryContent(const std::string& promotionId,
                                                   SegmentationQueryResult& result) const {
    if (StartWithOwnContent(promotionId, result)) {
        return true;
    }
    if (const auto group = configs_.PromotionsMultyContent.find(promotionId);
        group != configs_.PromotionsMultyContent.end()) {
        for (const std::string& contentId : group->second) {
            AddContent(contentId, result);
        }
        result.ResultType = SegmentationQueryResultType::MultipleContent;
        return result.NotEmpty();
    }
    // A fixed choice is looked up before any criteria run: a player fixed on content B keeps B
    // even when the segment of content A starts to hold.
    const auto& issued = data_.ReadOnly().IssuedContent();
    if (const auto fixed = issued.find(promotionId); fixed != issued.end()) {
        const auto content = configs_.PromotionContent.find(fixed->second);
        if (content == configs_.PromotionContent.end()) {
            // Nothing is added to the lists here; the type alone tells TryGetContentOrIssue to
            // choose again.
            result.ResultType = SegmentationQueryResultType::SegmentedNotInConfigs;
            return false;
        }
        result.ContentConfigs.push_back(content->second);
        result.ContentIdList.push_back(fixed->second);
        result.ResultType = SegmentationQueryResultType::Segmented;
        return true;
    }
    return QuerySegmentation(promotionId, result);
}

// Appends without clearing, so the caller must pass an empty result. With segments A, B and C
// where A and C hold, the contents of A and C are added in that order.
bool PromotionSegmentationController::QuerySegmentation(const std::string& promotionId,
                                                        SegmentationQueryResult& result) const {
    const auto segments = configs_.PromotionsSegmentationConfig.find(promotionId);
    if (segments == configs_.PromotionsSegmentationConfig.end()) {
        return false;
    }
    for (const PromotionSegmentationConfig& segment : segments->second) {
        if (allCriteriaOk_(segment.Criteria)) {
            AddContent(segment.PromotionContentId, result);
        }
    }
    // A segment that holds but whose content is missing adds nothing, so when no other segment
    // holds this counts as no match.
    result.ResultType = result.NotEmpty() ? SegmentationQueryResultType::NotSegmentedMatchesCriteria
                                          : SegmentationQueryResultType::NotSegmentedNotMatchesCriteria;
    return result.NotEmpty();
}

bool PromotionSegmentationController::TryGetContentOrIssue(
    const std::string& promotionId, std::optional<PromotionContentConfigList>& content) {
    SegmentationQueryResult result;
    // The returned bool is dropped because false covers several cases that the switch below treats
    // differently.
    QueryContent(promotionId, result);
    content.reset();
    if (result.Content() != nullptr) {
        content = *result.Content();
    }
    switch (result.ResultType) {
        case SegmentationQueryResultType::WithoutSegmentation:
        case SegmentationQueryResultType::MultipleContent:
        case SegmentationQueryResultType::Segmented:
            return true;
        case SegmentationQueryResultType::NotSegmentedMatchesCriteria:
            Issue(promotionId, result.ContentId());
            return true;
        case SegmentationQueryResultType::SegmentedNotInConfigs: {
            // QuerySegmentation does not read the fixed choices, so the stale id cannot answer
            // again. A match overwrites it through Issue; otherwise Remove takes it out, and the
            // next call starts from the criteria.
            SegmentationQueryResult again;
            QuerySegmentation(promotionId, again);
            if (again.ResultType == SegmentationQueryResultType::NotSegmentedMatchesCriteria) {
                Issue(promotionId, again.ContentId());
                content = *again.Content();
                return true;
            }
            data_.ReadWrite().Remove(promotionId);
            data_.RequestSave();
            return false;
        }
        case SegmentationQueryResultType::NoResult:
        case SegmentationQueryResultType::NotSegmentedNotMatchesCriteria:
            break;
    }
    return false;
}

void PromotionSegmentationController::Issue(const std::string& promotionId, const std::string& contentId) {
    data_.ReadWrite().IssuedContent.insert_or_assign(promotionId, contentId);
    data_.RequestSave();
}

// Lists segment ids without looking them up in PromotionContent, so an unknown id is neither
// logged nor skipped and no config is added for it. A match is reported as Segmented although
// nothing is fixed here.
bool PromotionSegmentationController::QuerySegmentationResult(const std::string& promotionId,
                                                              SegmentationQueryResult& result) const {
    if (StartWithOwnContent(promotionId, result)) {
        return true;
    }
    const auto segments = configs_.PromotionsSegmentationConfig.find(promotionId);
    if (segments == configs_.PromotionsSegmentationConfig.end()) {
        return false;
    }
    for (const PromotionSegmentationConfig& segment : segments->second) {
        if (allCriteriaOk_(segment.Criteria)) {
            result.ContentIdList.push_back(segment.PromotionContentId);
        }
    }
    if (result.ContentIdList.empty()) {
        result.ResultType = SegmentationQueryResultType::NotSegmentedNotMatchesCriteria;
        return false;
    }
    result.ResultType = SegmentationQueryResultType::Segmented;
    return true;
}

void PromotionSegmentationController::OnPromotionClose(const std::string& promotionId) {
    data_.ReadWrite().Remove(promotionId);
    data_.RequestSave();
}

// Closed promotions are looked up before running ones, and an empty stored id counts as none.
bool PromotionSegmentationController::TryGetBoughtContentId(const std::string& promotionId,
                                                            std::string& contentId) const {
    const auto& view = data_.ReadOnly();
    contentId.clear();
    if (const auto bought = view.BoughtIssuedContent().find(promotionId);
        bought != view.BoughtIssuedContent().end()) {
        contentId = bought->second;
    } else if (const auto issued = view.IssuedContent().find(promotionId);
               issued != view.IssuedContent().end()) {
        contentId = issued->second;
    }
    return !contentId.empty();
}

bool PromotionSegmentationController::TryGetPromotionId(const std::string& contentId,
                                                        std::string& promotionId) const {
    promotionId.clear();
    if (configs_.AllPromotionsParameters().contains(contentId)) {
        promotionId = contentId;
    } else {
        // Searches by value in order of promotion id: if promotions "a" and "b" both have content
        // "x", the answer is "a".
        for (const auto& [promotion, content] : data_.ReadOnly().IssuedContent()) {
            if (content == contentId) {
                promotionId = promotion;
                break;
            }
        }
    }
    return !promotionId.empty();
}

}  // namespace tobrins::promotions
