/*
 * Carries a single on/off switch as a remote configuration entry, found under the key that
 * RemoteName returns.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "config/IRemoteConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

class BitLabsRemoteConfig : public IRemoteConfig {
public:
    static constexpr const char* Name = "bitLabs_remote_config";

    // Starts as true, so a newly made object has the feature on and a document must say false to
    // turn it off.
    bool IsBitLabsEnabled = true;

    std::string RemoteName() const override { return Name; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BitLabsRemoteConfig>& type) {
        type.Name("BitLabsRemoteConfig")
            .Field("IsBitLabsEnabled", &BitLabsRemoteConfig::IsBitLabsEnabled, "isBitLabsEnabled");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::BitLabsRemoteConfig)
