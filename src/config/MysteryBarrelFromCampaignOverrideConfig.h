/*
 * Pairs a set of campaign texts with two complete override blocks, one for the main game and one
 * for events, and binds all three to their keys.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <set>
#include <string>

#include "config/MysteryBarrelCampaignOverridedConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The mystery barrel for players of some install campaigns, in the main game and in events.
struct MysteryBarrelFromCampaignOverrideConfig {
    // A set drops repeated campaigns and compares them exactly, so two spellings that differ in
    // letter case are two entries.
    std::set<std::string> Campaigns;
    // Both blocks are held by value, so they exist even when nothing fills them: time 0 and empty
    // formulas.
    MysteryBarrelCampaignOverridedConfig OverridedConfigForMain;
    MysteryBarrelCampaignOverridedConfig OverridedConfigForEvent;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MysteryBarrelFromCampaignOverrideConfig>& type) {
        type.Name("MysteryBarrelFromCampaignOverrideConfig")
            .Field("Campaigns", &MysteryBarrelFromCampaignOverrideConfig::Campaigns, "campaigns")
            .Field("OverridedConfigForMain", &MysteryBarrelFromCampaignOverrideConfig::OverridedConfigForMain,
                   "overridedConfigForMain")
            .Field("OverridedConfigForEvent",
                   &MysteryBarrelFromCampaignOverrideConfig::OverridedConfigForEvent,
                   "overridedConfigForEvent");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::MysteryBarrelFromCampaignOverrideConfig)
