#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// One mega promotion: as far as its start is concerned, the level from which and the time window
// in which it may run.
class MegaPromotionConfig {
public:
    // The 1-based level number.
    std::int32_t StartLevel = 0;
    // Unix seconds; the end is exclusive.
    std::int64_t StartTimestamp = 0;
    std::int64_t EndTimestamp = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MegaPromotionConfig>& type) {
        using M = MegaPromotionConfig;
        type.Name("MegaPromotionConfig")
            .Field("StartLevel", &M::StartLevel, "level")
            .Field("StartTimestamp", &M::StartTimestamp, "startTimestamp")
            .Field("EndTimestamp", &M::EndTimestamp, "endTimestamp");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::MegaPromotionConfig)
