#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A stretch of a vudovorav level with nothing in it; the base of every part of a stretch.
struct VudovoravEmptyConfig {
    virtual ~VudovoravEmptyConfig() = default;

    // The part's length in level fragments.
    std::int32_t Size = 1;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<VudovoravEmptyConfig>& type) {
        type.Name("VudovoravEmptyConfig").Field("Size", &VudovoravEmptyConfig::Size, "size");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::VudovoravEmptyConfig)
