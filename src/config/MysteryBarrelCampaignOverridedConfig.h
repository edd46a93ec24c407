/*
 * Holds a barrel timing number and three formula texts, with a Describe that binds each to its
 * key; the main and event overrides of MysteryBarrelFromCampaignOverrideConfig both use this type.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// What an install campaign changes in the mystery barrel of one mode.
struct MysteryBarrelCampaignOverridedConfig {
    std::int32_t GenerationTime = 0;
    // Starts empty, like the two formulas below; nothing in the struct tells an empty text from
    // one never given.
    std::string AdsRewardWeightFormula;
    std::string WorkerLevelFormula;
    std::string CoefficientValueFormula;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MysteryBarrelCampaignOverridedConfig>& type) {
        // The key for AdsRewardWeightFormula has "adsRewards" in the plural, the same spelling
        // MysteryBarrelLevelConfig binds.
        type.Name("MysteryBarrelCampaignOverridedConfig")
            .Field("GenerationTime", &MysteryBarrelCampaignOverridedConfig::GenerationTime, "generationTime")
            .Field("AdsRewardWeightFormula", &MysteryBarrelCampaignOverridedConfig::AdsRewardWeightFormula,
                   "adsRewardsWeightFormula")
            .Field("WorkerLevelFormula", &MysteryBarrelCampaignOverridedConfig::WorkerLevelFormula,
                   "workerLevelFormula")
            .Field("CoefficientValueFormula", &MysteryBarrelCampaignOverridedConfig::CoefficientValueFormula,
                   "coefficientValueFormula");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::MysteryBarrelCampaignOverridedConfig)
