#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// What the rocks of one player level that hide something fixed give: the gems and crystals of a
// resource rock, and the chests (by chest id) of each kind of chest rock.
struct ConcreteLevelRewardFromRockFill {
    std::int32_t GemInRock = 0;
    std::int32_t CrystalInRock = 0;
    std::vector<std::string> WoodenChestsInRock;
    std::vector<std::string> IronChestsInRock;
    std::vector<std::string> ForgedChestsInRock;
    std::vector<std::string> SilverChestsInRock;
    std::vector<std::string> GoldenChestInRock;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ConcreteLevelRewardFromRockFill>& type) {
        using C = ConcreteLevelRewardFromRockFill;
        type.Name("ConcreteLevelRewardFromRockFill")
            .Field("GemInRock", &C::GemInRock, "gemInRock")
            .Field("CrystalInRock", &C::CrystalInRock, "crystalInRock")
            .Field("WoodenChestsInRock", &C::WoodenChestsInRock, "woodenChestInRock")
            .Field("IronChestsInRock", &C::IronChestsInRock, "ironChestInRock")
            .Field("ForgedChestsInRock", &C::ForgedChestsInRock, "forgedChestInRock")
            .Field("SilverChestsInRock", &C::SilverChestsInRock, "silverChestInRock")
            .Field("GoldenChestInRock", &C::GoldenChestInRock, "goldenChestInRock");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ConcreteLevelRewardFromRockFill)
