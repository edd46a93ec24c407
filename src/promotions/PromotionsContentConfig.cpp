/*
 * Turns one server entry of offer content into a text of its problems. The entry's own members are
 * checked first, then each line of its content list gets a checker of its own, whose text is added
 * to the entry's under the line's index. A bad line does not end the loop, so the lines after it
 * are checked as well.
 */
#include "promotions/PromotionsContentConfig.h"

#include <string>

#include "common/RareItemType.h"
#include "common/RarityTypeReflection.h"
#include "config/ConfigEntryCheck.h"
#include "config/UniversalRewardType.h"
#include "promotions/PriceType.h"
#include "promotions/PromotionViewType.h"
#include "promotions/ServerPromotionEntryCheck.h"

namespace tobrins::promotions {

std::string PromotionsContentConfig::ServerEntryProblem(const platform::json::Value& entry) {
    ServerPromotionEntryCheck check(entry);
    check.IsObject()
        .OnlyKeys(
            {"priceType", "price", "priceInGems", "androidId", "bonusText", "content", "id", "viewType"})
        .KnownEnum<PriceType>("priceType")
        .KnownEnum<PromotionViewType>("viewType")
        .NotNegative("price")
        .NotNegative("priceInGems");
    const platform::json::Value* lines = config::ConfigEntryCheck::FindMember(entry, "content");
    // An absent or null content is not reported here; a value of some other type that is no list
    // is.
    if (lines != nullptr && lines->IsArray()) {
        std::size_t index = 0;
        for (const platform::json::Value& line : lines->Items()) {
            ServerPromotionEntryCheck lineCheck(line);
            lineCheck.IsObject()
                .OnlyKeys({"rewardType", "rewardId", "rewardAmount", "cardRarity", "scrollType",
                           "timePotionSlotId", "icon"})
                .KnownEnum<common::RarityType>("cardRarity")
                .KnownEnum<common::RareItemType>("scrollType");
            // A line without a kind would pay gems.
            std::string problem;
            if (!config::ConfigEntryCheck::EnumMember<config::UniversalRewardType>(line, "rewardType",
                                                                                   problem)) {
                lineCheck.Add("rewardType", problem);
            }
            check.Add("line " + std::to_string(index), lineCheck.Problem());
            ++index;
        }
    } else if (lines != nullptr && !lines->IsNull()) {
        check.Add("content", "it is no list");
    }
    return check.Problem();
}

}  // namespace tobrins::promotions
