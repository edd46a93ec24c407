#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The jettons of the mini-game: the free ones of each day and those paid for with ads.
struct MiniGameConfig {
    std::int32_t FreeJettonsResetDayTime = 0;
    std::int32_t MaxAdsLaunchCount = 0;
    // Seconds until one more ad is available.
    std::int32_t AdsRefillTime = 0;
    std::int32_t FreeJettonsReward = 0;
    std::int32_t AdsJettonsReward = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MiniGameConfig>& type) {
        type.Name("MiniGameConfig")
            .Field("FreeJettonsResetDayTime", &MiniGameConfig::FreeJettonsResetDayTime,
                   "freeJettonsResetDayTime")
            .Field("MaxAdsLaunchCount", &MiniGameConfig::MaxAdsLaunchCount, "maxAdsLaunchCount")
            .Field("AdsRefillTime", &MiniGameConfig::AdsRefillTime, "adsRefillTime")
            .Field("FreeJettonsReward", &MiniGameConfig::FreeJettonsReward, "freeJettonsReward")
            .Field("AdsJettonsReward", &MiniGameConfig::AdsJettonsReward, "adsJettonsReward");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::MiniGameConfig)
