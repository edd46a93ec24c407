#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <map>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// The counts of game events that promotion triggers compare with.
struct PromotionsEventData {
    std::int32_t ShaftAutomationsCount = 0;
    std::int32_t ShaftActivationCount = 0;
    // Level index -> whether the first work on that level has started.
    std::map<std::int32_t, bool> HasFirstWorkOnLevel;

    friend bool operator==(const PromotionsEventData&, const PromotionsEventData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionsEventData>& type) {
        type.Name("PromotionsEventData")
            .Field("ShaftAutomationsCount", &PromotionsEventData::ShaftAutomationsCount)
            .Field("ShaftActivationCount", &PromotionsEventData::ShaftActivationCount)
            .Field("HasFirstWorkOnLevel", &PromotionsEventData::HasFirstWorkOnLevel);
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionsEventData)
