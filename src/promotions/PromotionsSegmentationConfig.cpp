/*
 * Checks one promotion's segment list as the game server sent it and returns the problems found as
 * one string. Findings travel upwards: each criterion's problem is added to its segment's check,
 * and each segment's to the check of the whole entry.
 */
#include "promotions/PromotionsSegmentationConfig.h"

#include <string>

#include "config/ConfigEntryCheck.h"
#include "config/Criteria.h"
#include "promotions/ServerPromotionEntryCheck.h"

namespace tobrins::promotions {

std::string PromotionsSegmentationConfig::ServerEntryProblem(const platform::json::Value& entry) {
    // Anything but a list ends the check here, because the loop below needs items to walk.
    if (!entry.IsArray()) {
        return "it is no list of segments";
    }
    ServerPromotionEntryCheck check(entry);
    std::size_t index = 0;
    for (const platform::json::Value& segment : entry.Items()) {
        ServerPromotionEntryCheck segmentCheck(segment);
        segmentCheck.IsObject().OnlyKeys({"contentId", "paymentsCriteria"});
        const platform::json::Value* contentId = config::ConfigEntryCheck::FindMember(segment, "contentId");
        // The order of the tests matters: the string is read only once the member is known to
        // exist and to be a string.
        if (contentId == nullptr || !contentId->IsString() || contentId->AsString().empty()) {
            segmentCheck.Add("contentId", "it names no content");
        }
        const platform::json::Value* criteria =
            config::ConfigEntryCheck::FindMember(segment, "paymentsCriteria");
        // Criteria may be absent or null without a complaint; any other value that is no list is
        // reported in the branch below.
        if (criteria != nullptr && criteria->IsArray()) {
            std::size_t criterionIndex = 0;
            for (const platform::json::Value& criterion : criteria->Items()) {
                ServerPromotionEntryCheck criterionCheck(criterion);
                criterionCheck.IsObject().OnlyKeys({"criteria", "x", "range"});
                std::string problem;
                if (!config::ConfigEntryCheck::EnumMember<config::Criteria>(criterion, "criteria", problem)) {
                    criterionCheck.Add("criteria", problem);
                }
                segmentCheck.Add("criterion " + std::to_string(criterionIndex), criterionCheck.Problem());
                ++criterionIndex;
            }
        } else if (criteria != nullptr && !criteria->IsNull()) {
            segmentCheck.Add("paymentsCriteria", "it is no list");
        }
        // Indexes count from 0, so a bad criterion that comes third in the second segment is
        // reported under "segment 1", "criterion 2".
        check.Add("segment " + std::to_string(index), segmentCheck.Problem());
        ++index;
    }
    return check.Problem();
}

}  // namespace tobrins::promotions
