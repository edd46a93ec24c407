#pragma once

#include <string>
#include <vector>

#include "promotions/PromotionContentConfigList.h"
#include "promotions/SegmentationQueryResultType.h"

namespace tobrins::promotions {

// The contents a promotion offers the player, as one segmentation query found them. The first content
// is the one offered when only one is.
class SegmentationQueryResult {
public:
    std::vector<std::string> ContentIdList;
    std::vector<PromotionContentConfigList> ContentConfigs;
    SegmentationQueryResultType ResultType = SegmentationQueryResultType::NoResult;

    bool NotEmpty() const { return !ContentIdList.empty() && !ContentConfigs.empty(); }
    // None when empty.
    const PromotionContentConfigList* Content() const {
        return NotEmpty() ? &ContentConfigs.front() : nullptr;
    }
    // Empty when empty.
    std::string ContentId() const { return NotEmpty() ? ContentIdList.front() : std::string(); }
};

}  // namespace tobrins::promotions
