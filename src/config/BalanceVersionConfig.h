#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The application's rule for balance versions: the version every player moves to, whether the
// move happens at once, and the version a returning player gets when the pack no longer knows theirs.
class BalanceVersionConfig {
public:
    std::string CurrentVersion;
    // Move both the main game and the events at once instead of at the next safe moment.
    bool ForceUpdate = false;
    std::string MinimalAvailableVersion;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BalanceVersionConfig>& type) {
        type.Name("BalanceVersionConfig")
            .Field("CurrentVersion", &BalanceVersionConfig::CurrentVersion, "currentVersion")
            .Field("ForceUpdate", &BalanceVersionConfig::ForceUpdate, "forceUpdate")
            .Field("MinimalAvailableVersion", &BalanceVersionConfig::MinimalAvailableVersion,
                   "minimalAvailableVersion");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::BalanceVersionConfig)
