#pragma once

#include "platform/reflect/ExternType.h"

#include "config/VudovoravHeapConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A heap of a vudovorav level kept in a vault.
struct VudovoravVaultConfig : VudovoravHeapConfig {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<VudovoravVaultConfig>& type) {
        type.Name("VudovoravVaultConfig").Base<VudovoravHeapConfig>();
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::VudovoravVaultConfig)
