#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "config/ContentConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One gift that a promotion can activate.
struct GiftConfig {
    std::string Id;
    // The promotion whose elapsed days activate the gift.
    std::string PromoId;
    // Seconds the gift runs; 0 or less: it ends at a local midnight instead (EndInDayN).
    std::int64_t TimerDuration = 0;
    // Sprite names of the gift's popup and HUD icon.
    std::string BackgroundImageName;
    std::string IconName;
    bool CanOnlyBeActivatedOnce = false;
    // What the gift gives when it is claimed.
    std::vector<ContentConfig> Content;
    // The gift ends at the local midnight this many days after the day it started; below 1 it has
    // no end of its own.
    std::int64_t EndInDayN = 0;
    // Whether the promotion's elapsed days activate the gift.
    std::string PromoDaysElapsedFormula;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GiftConfig>& type) {
        type.Name("GiftConfig")
            .Field("Id", &GiftConfig::Id, "id")
            .Field("PromoId", &GiftConfig::PromoId, "promoId")
            .Field("TimerDuration", &GiftConfig::TimerDuration, "timer")
            .Field("BackgroundImageName", &GiftConfig::BackgroundImageName, "backgroundName")
            .Field("IconName", &GiftConfig::IconName, "iconName")
            .Field("CanOnlyBeActivatedOnce", &GiftConfig::CanOnlyBeActivatedOnce, "canOnlyBeActivatedOnce")
            .Field("Content", &GiftConfig::Content, "content")
            .Field("EndInDayN", &GiftConfig::EndInDayN, "endInDayN")
            .Field("PromoDaysElapsedFormula", &GiftConfig::PromoDaysElapsedFormula,
                   "promoDaysElapsedFormula");
    }
};

// The gift configs by gift id.
using GiftConfigs = platform::json::OrderedMap<std::string, GiftConfig>;

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::GiftConfig)
