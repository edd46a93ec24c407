/*
 * Defines the promotion triggers and describes them to the reflection layer, pairing each
 * enumerator with a text. The enum and Describe are two lists kept by hand, and the compiler does
 * not tie them together, so a new trigger needs an entry in both.
 */
#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// The events that can start a promotion. Configs write it by name; never renumber.
enum class PromotionTriggerType : std::int32_t {
    // Zero is a real trigger, so a value-initialised PromotionTriggerType means Level. None is 8,
    // and code that wants it must set it explicitly.
    Level = 0,
    Zone = 1,
    FirstShaftAutomations = 2,
    FirstStartWorkOnLevel = 3,
    FirstShaftActivation = 4,
    ShaftActivation = 5,
    ShaftAutomateInability = 6,
    Time = 7,
    None = 8,
    PermanentNoAdsStateByRegistrationAndLevels = 9,
    LevelWithDivisor = 10,
    AllNoAdsStateByRegistrationAndLevels = 11,
    RegistrationAndLevel = 12,
    LevelWithoutNoAds = 13,
    LevelRange = 14,
    GiftTimerEnded = 15,
    DaysElapsed = 16,
};

inline void Describe(platform::reflect::EnumBuilder<PromotionTriggerType>& type) {
    using T = PromotionTriggerType;
    // The texts are separate literals: renaming an enumerator leaves its text as it was, while
    // changing a text changes the name configs have to use.
    type.Name("PromotionTriggerType")
        .Value("Level", T::Level)
        .Value("Zone", T::Zone)
        .Value("FirstShaftAutomations", T::FirstShaftAutomations)
        .Value("FirstStartWorkOnLevel", T::FirstStartWorkOnLevel)
        .Value("FirstShaftActivation", T::FirstShaftActivation)
        .Value("ShaftActivation", T::ShaftActivation)
        .Value("ShaftAutomateInability", T::ShaftAutomateInability)
        .Value("Time", T::Time)
        .Value("None", T::None)
        .Value("PermanentNoAdsStateByRegistrationAndLevels", T::PermanentNoAdsStateByRegistrationAndLevels)
        .Value("LevelWithDivisor", T::LevelWithDivisor)
        .Value("AllNoAdsStateByRegistrationAndLevels", T::AllNoAdsStateByRegistrationAndLevels)
        .Value("RegistrationAndLevel", T::RegistrationAndLevel)
        .Value("LevelWithoutNoAds", T::LevelWithoutNoAds)
        .Value("LevelRange", T::LevelRange)
        .Value("GiftTimerEnded", T::GiftTimerEnded)
        .Value("DaysElapsed", T::DaysElapsed)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::common
