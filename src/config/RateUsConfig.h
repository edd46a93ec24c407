#pragma once

#include <string>
#include <string_view>

#include "config/RateUsPlatformConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The rate-us prompt's settings by platform name ("iOS", "Android").
class RateUsConfig : public platform::json::OrderedMap<std::string, RateUsPlatformConfig> {
public:
    static constexpr std::string_view IosPlatformName = "iOS";
    static constexpr std::string_view AndroidPlatformName = "Android";

    using OrderedMap::OrderedMap;

    // "iOS" on Apple systems, "Android" everywhere else.
    static std::string_view CurrentPlatformName();

    // The entry of the running platform.
    const RateUsPlatformConfig& CurrentPlatformConfig() const;
    // The entry of the named platform. A config without it is a broken config, not a reason to
    // stop: the error is logged and a config that never shows the prompt is answered.
    const RateUsPlatformConfig& PlatformConfig(std::string_view platformName) const;
};

}  // namespace tobrins::config
