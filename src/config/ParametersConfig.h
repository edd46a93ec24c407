#pragma once

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The start amounts of a mode, from its parameters config.
struct ParametersConfig {
    std::int32_t InitialCoinCount = 0;
    std::int32_t InitialElixirAmount = 0;
    std::int32_t InitialGemCount = 0;
    std::int32_t InitialJettonCount = 0;

    static void Describe(platform::reflect::TypeBuilder<ParametersConfig>& type) {
        type.Name("ParametersConfig")
            .Field("InitialCoinCount", &ParametersConfig::InitialCoinCount, "initialCoinCount")
            .Field("InitialElixirAmount", &ParametersConfig::InitialElixirAmount, "initialElixirAmount")
            .Field("InitialGemCount", &ParametersConfig::InitialGemCount, "initialGemCount")
            .Field("InitialJettonCount", &ParametersConfig::InitialJettonCount, "initialJettonsCount");
    }
};

}  // namespace tobrins::config
