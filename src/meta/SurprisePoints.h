/*
 * Groups four point tables with the same row type and maps each to its own config key. A table
 * without rows is simply an empty vector, which is also the default.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <vector>

#include "meta/SurprisePointsData.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::meta {

// The point tables of the surprise level, one per measure of the player.
struct SurprisePoints {
    std::vector<SurprisePointsData> Gems;
    std::vector<SurprisePointsData> Runes;
    std::vector<SurprisePointsData> AveragePayment;
    std::vector<SurprisePointsData> MagicPoints;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SurprisePoints>& type) {
        // Since the four members share a type, swapping two of them here would still compile and
        // fill Gems, say, with the rows meant for Runes.
        type.Name("SurprisePoints")
            .Field("Gems", &SurprisePoints::Gems, "gems")
            .Field("Runes", &SurprisePoints::Runes, "runes")
            .Field("AveragePayment", &SurprisePoints::AveragePayment, "averagePayment")
            .Field("MagicPoints", &SurprisePoints::MagicPoints, "magicPoints");
    }
};

}  // namespace tobrins::meta

TOBRINS_REFLECT_EXTERN(tobrins::meta::SurprisePoints)
