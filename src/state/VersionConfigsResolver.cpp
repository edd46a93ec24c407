/*
 * Tries the requested version first and the pack's latest second, and answers with a pointer or
 * null instead of throwing on a miss.
 */
#include "state/VersionConfigsResolver.h"

#include "platform/log/Logger.h"
#include "state/AddressablesService.h"
#include "state/FullVersionConfigProvider.h"

namespace tobrins::state {

const FullVersionConfigProvider* VersionConfigsResolver::Resolve(
    const state::AddressablesService& addressables, const std::string& version,
    std::string_view missingText) {
    const FullVersionConfigProvider* provider = nullptr;
    // A lookup that succeeds but leaves the pointer null counts as a miss and goes on to the
    // latest version.
    if (addressables.TryGetVersionConfigs(version, provider) && provider != nullptr) {
        return provider;
    }
    const std::string latest = addressables.LatestVersion();
    platform::log::Logger::Error("{}{}. The latest version \"{}\" is used instead.", missingText, version,
                                 latest);
    // An empty latest version ends in nullptr without a second lookup.
    if (latest.empty() || !addressables.TryGetVersionConfigs(latest, provider)) {
        return nullptr;
    }
    return provider;
}

}  // namespace tobrins::state
