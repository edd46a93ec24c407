#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A resource that filled rock may drop: its weight among the random drops and the amount.
struct ResourceRewardRandomDrop {
    float Chance = 0.0f;
    std::int32_t Amount = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ResourceRewardRandomDrop>& type) {
        type.Name("ResourceRewardRandomDrop")
            .Field("Chance", &ResourceRewardRandomDrop::Chance, "chance")
            .Field("Amount", &ResourceRewardRandomDrop::Amount, "amount");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ResourceRewardRandomDrop)
