#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A kind of chest that filled rock may drop: its weight among the random drops and the chests
// (by chest id) one of which it gives.
struct ChestRewardRandomDrop {
    float Chance = 0.0f;
    std::vector<std::string> ChestIds;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ChestRewardRandomDrop>& type) {
        type.Name("ChestRewardRandomDrop")
            .Field("Chance", &ChestRewardRandomDrop::Chance, "chance")
            .Field("ChestIds", &ChestRewardRandomDrop::ChestIds, "chestIds");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ChestRewardRandomDrop)
