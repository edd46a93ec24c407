#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "common/Constants.h"
#include "config/IRemoteConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// Whether the game is under maintenance, and on which platforms.
class TechnicalWorkConfig : public IRemoteConfig {
public:
    static constexpr const char* Name = "technical_work_prod";

    bool TechnicalWorkEnabled = false;
    // Platform keys separated by commas; empty: every platform.
    std::string Platform;

    std::string RemoteName() const override { return Name; }

    // Each listed key is compared without its blanks and in lower case.
    bool IsForThisPlatform(
        std::string_view platformKey = common::Constants::Platforms::CurrentPlatformKey) const;
    bool IsEnabledForThisPlatform(
        std::string_view platformKey = common::Constants::Platforms::CurrentPlatformKey) const {
        return TechnicalWorkEnabled && IsForThisPlatform(platformKey);
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TechnicalWorkConfig>& type) {
        type.Name("TechnicalWorkConfig")
            .Field("TechnicalWorkEnabled", &TechnicalWorkConfig::TechnicalWorkEnabled,
                   "technical_work_enabled")
            .Field("Platform", &TechnicalWorkConfig::Platform, "platform");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::TechnicalWorkConfig)
