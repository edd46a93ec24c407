#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The weights by which the rate-us and the tracking-permission prompts are chosen.
struct RateUsAndIdfaWeightConfig {
    float IDFA = 0;
    float RateUs = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RateUsAndIdfaWeightConfig>& type) {
        type.Name("RateUsAndIdfaWeightConfig")
            .Field("IDFA", &RateUsAndIdfaWeightConfig::IDFA, "idfa")
            .Field("RateUs", &RateUsAndIdfaWeightConfig::RateUs, "rateUs");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::RateUsAndIdfaWeightConfig)
