/*
 * Looks up the stretches of a level and wraps them in a sequence that walks their parts on demand.
 */
#include "config/VudovoravConfigExtensions.h"

#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog& VudovoravConfigExtensionsLog() {
    static const platform::log::FeatureLog log("Vudovorav");
    return log;
}

}  // namespace

VudovoravObjectSequence VudovoravConfigExtensions::ListObjects(const VudovoravConfig& config,
                                                               std::int32_t level) {
    const auto found = config.Levels.find(level);
    if (found == config.Levels.end()) {
        VudovoravConfigExtensionsLog().Error("Vudovorav level config not found. Level: {}", level);
        // A default sequence spans no stretches, so its begin equals its end and loops over it do
        // nothing.
        return {};
    }
    // The sequence only views the vector inside config, so a temporary config must not be passed
    // if the result is kept.
    return VudovoravObjectSequence(found->second);
}

}  // namespace tobrins::config
