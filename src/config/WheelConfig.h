#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "config/ConfigEntryList.h"
#include "config/WheelSlot.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The fortune wheel of a mode: its daily reset, its ad spins and its slots.
struct WheelConfig {
    using WheelSlot = config::WheelSlot;

    std::int32_t DayStartTime = 0;
    std::int32_t MaxAdsLaunchCount = 0;
    // Seconds until one more ad spin is available.
    std::int32_t AdsRefillTime = 0;
    std::int32_t UnlockLevel = 0;
    ConfigEntryList<WheelSlot> Slots;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WheelConfig>& type) {
        type.Name("WheelConfig")
            .Field("DayStartTime", &WheelConfig::DayStartTime, "dayStartTime")
            .Field("MaxAdsLaunchCount", &WheelConfig::MaxAdsLaunchCount, "maxAdsLaunchCount")
            .Field("AdsRefillTime", &WheelConfig::AdsRefillTime, "adsRefillTime")
            .Field("UnlockLevel", &WheelConfig::UnlockLevel, "unlockLevel")
            .Field("Slots", &WheelConfig::Slots, "slots");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::WheelConfig)
