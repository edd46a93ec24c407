/*
 * Holds four independent lists of SurprisePointsData and describes them to the reflection layer,
 * which ties each member to its config key.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <vector>

#include "config/SurprisePointsData.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The point tables of the surprise level, one per measure of the player.
struct SurprisePoints {
    std::vector<SurprisePointsData> Gems;
    std::vector<SurprisePointsData> Runes;
    std::vector<SurprisePointsData> AveragePayment;
    std::vector<SurprisePointsData> MagicPoints;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SurprisePoints>& type) {
        // The first text is the member's name and the last its key in the config. The two are
        // separate, so renaming a member leaves the key alone, while changing a key stops configs
        // that use the old one from matching.
        type.Name("SurprisePoints")
            .Field("Gems", &SurprisePoints::Gems, "gems")
            .Field("Runes", &SurprisePoints::Runes, "runes")
            .Field("AveragePayment", &SurprisePoints::AveragePayment, "averagePayment")
            .Field("MagicPoints", &SurprisePoints::MagicPoints, "magicPoints");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::SurprisePoints)
