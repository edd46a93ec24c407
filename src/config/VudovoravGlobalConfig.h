/*
 * Groups the general numbers of the game with the values a newly made config starts from, and
 * describes them for reflection. VudovoravConfig holds one such group under its "general" key.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The vudovorav game's timer, coin value and boosters. Its keys are its member names.
struct VudovoravGlobalConfig {
    // Seconds.
    float TimerBaseValue = 30.0F;
    std::int32_t MegaCoinValue = 10;
    float TimerBoostSeconds = 20.0F;
    float SpeedBoostSeconds = 5.0F;
    float SpeedBoostMultiplier = 1.5F;
    float MagnetBoostSeconds = 5.0F;
    float MagnetBoostForce = 200.0F;

    // Compares member by member, and the floats exactly: 1.5 and 1.5001 make two configs unequal.
    friend bool operator==(const VudovoravGlobalConfig&, const VudovoravGlobalConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<VudovoravGlobalConfig>& type) {
        // No separate key is given, unlike in the other vudovorav configs, so renaming a member
        // together with its text here also renames its key and existing configs would no longer
        // match it.
        type.Name("VudovoravGlobalConfig")
            .Field("TimerBaseValue", &VudovoravGlobalConfig::TimerBaseValue)
            .Field("MegaCoinValue", &VudovoravGlobalConfig::MegaCoinValue)
            .Field("TimerBoostSeconds", &VudovoravGlobalConfig::TimerBoostSeconds)
            .Field("SpeedBoostSeconds", &VudovoravGlobalConfig::SpeedBoostSeconds)
            .Field("SpeedBoostMultiplier", &VudovoravGlobalConfig::SpeedBoostMultiplier)
            .Field("MagnetBoostSeconds", &VudovoravGlobalConfig::MagnetBoostSeconds)
            .Field("MagnetBoostForce", &VudovoravGlobalConfig::MagnetBoostForce);
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::VudovoravGlobalConfig)
