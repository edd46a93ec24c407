#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "config/ConfigEntryList.h"
#include "config/MysteryBarrelRewardConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The mystery barrel from one player level on: how often it comes and what it may hold.
struct MysteryBarrelLevelConfig {
    // Seconds between two barrels.
    std::int32_t GenerationTime = 0;
    std::string EmergencyWorkerChanceFormula;
    std::string AdsRewardWeightFormula;
    std::string RegularRewardChanceFormula;
    ConfigEntryList<MysteryBarrelRewardConfig> InstantRewards;
    // The rewards of a barrel opened by watching an ad.
    ConfigEntryList<MysteryBarrelRewardConfig> AdsRewards;
    // The coins of an empty barrel, as a formula text.
    std::string TrashRewardCoins;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MysteryBarrelLevelConfig>& type) {
        type.Name("MysteryBarrelLevelConfig")
            .Field("GenerationTime", &MysteryBarrelLevelConfig::GenerationTime, "generationTime")
            .Field("EmergencyWorkerChanceFormula", &MysteryBarrelLevelConfig::EmergencyWorkerChanceFormula,
                   "emergencyWorkerChanceFormula")
            .Field("AdsRewardWeightFormula", &MysteryBarrelLevelConfig::AdsRewardWeightFormula,
                   "adsRewardsWeightFormula")
            .Field("RegularRewardChanceFormula", &MysteryBarrelLevelConfig::RegularRewardChanceFormula,
                   "regularRewardChanceFormula")
            .Field("InstantRewards", &MysteryBarrelLevelConfig::InstantRewards, "instantRewards")
            .Field("AdsRewards", &MysteryBarrelLevelConfig::AdsRewards, "adsRewards")
            .Field("TrashRewardCoins", &MysteryBarrelLevelConfig::TrashRewardCoins, "trashRewardCoins");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::MysteryBarrelLevelConfig)
