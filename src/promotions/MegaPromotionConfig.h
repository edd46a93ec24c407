#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// One mega promotion: a timed group of standard promotions shown together, the level from which
// and the time window in which it may start, and how its popup and HUD button look.
class MegaPromotionConfig {
public:
    // Equals its key in the mega promotions.
    std::string Id;
    // Unix seconds; the end is exclusive, and a running one closes once its end has passed.
    std::int64_t StartTimestamp = 0;
    std::int64_t EndTimestamp = 0;
    // The 1-based level number.
    std::int32_t StartLevel = 0;
    // Seconds after its popup was last closed before a level load shows it again.
    std::int64_t TimeBeforeNextAutoShow = 0;
    // The standard promotions of the group, in display order.
    std::vector<std::string> Promotions;
    std::string IconName;
    std::string BackgroundSpriteName;

    friend bool operator==(const MegaPromotionConfig&, const MegaPromotionConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MegaPromotionConfig>& type) {
        using M = MegaPromotionConfig;
        type.Name("MegaPromotionConfig")
            .Field("Id", &M::Id, "id")
            .Field("StartTimestamp", &M::StartTimestamp, "startTimestamp")
            .Field("EndTimestamp", &M::EndTimestamp, "endTimestamp")
            .Field("StartLevel", &M::StartLevel, "level")
            .Field("TimeBeforeNextAutoShow", &M::TimeBeforeNextAutoShow, "timeToShowOnLevelStart")
            .Field("Promotions", &M::Promotions, "promotions")
            .Field("IconName", &M::IconName, "iconName")
            .Field("BackgroundSpriteName", &M::BackgroundSpriteName, "backgroundName");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::MegaPromotionConfig)
