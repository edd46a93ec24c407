/*
 * Picks the rate-us settings for a platform, with the running platform chosen at compile time.
 * CurrentPlatformConfig goes through PlatformConfig, so both share the same logged fallback.
 */
#include "config/RateUsConfig.h"

#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog& RateUsConfigLog() {
    static const platform::log::FeatureLog log("RateUs");
    return log;
}

}  // namespace

std::string_view RateUsConfig::CurrentPlatformName() {
#if defined(__APPLE__)
    return IosPlatformName;
#else
    return AndroidPlatformName;
#endif
}

const RateUsPlatformConfig& RateUsConfig::CurrentPlatformConfig() const {
    return PlatformConfig(CurrentPlatformName());
}

const RateUsPlatformConfig& RateUsConfig::PlatformConfig(std::string_view platformName) const {
    // The map is keyed by std::string, so the view is copied into one for the lookup.
    const std::string name(platformName);
    if (const auto found = find(name); found != end()) {
        return found->second;
    }
    RateUsConfigLog().Error(
        "The rate-us config has no entry for the platform \"{}\"; the prompt is not shown", name);
    // Its defaults are a show count of 0 and no levels; static keeps the reference valid.
    static const RateUsPlatformConfig neverShown;
    return neverShown;
}

}  // namespace tobrins::config
