#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "promotions/CriteriaArray.h"

namespace tobrins::promotions {

// One segment of a promotion: the content offered to the players who meet its criteria.
struct PromotionSegmentationConfig {
    // A key of the content config (or of the config of the promotion's own kind).
    std::string PromotionContentId;
    CriteriaArray Criteria;

    friend bool operator==(const PromotionSegmentationConfig&, const PromotionSegmentationConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionSegmentationConfig>& type) {
        type.Name("PromotionSegmentationConfig")
            .Field("PromotionContentId", &PromotionSegmentationConfig::PromotionContentId, "contentId")
            .Field("Criteria", &PromotionSegmentationConfig::Criteria, "paymentsCriteria");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionSegmentationConfig)
