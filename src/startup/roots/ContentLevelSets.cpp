/*
 * Answers the level catalogue's questions from two services held by reference. Both set lookups
 * first resolve the version to its config provider and then pick a set from it, with null as the
 * answer when the version cannot be resolved.
 */
#include "startup/roots/ContentLevelSets.h"

#include "state/AddressablesService.h"
#include "common/EventLevelDataProvider.h"
#include "config/LevelDataProvider.h"
#include "state/BalanceVersionService.h"
#include "state/FullVersionConfigProvider.h"

namespace tobrins::startup {

std::string ContentLevelSets::LatestVersion() const {
    return balanceVersions_.LatestVersion();
}

std::shared_ptr<const config::LevelDataProvider> ContentLevelSets::MainLevelSet(
    std::string_view version) const {
    const state::FullVersionConfigProvider* provider = nullptr;
    // A true result with a null provider is treated like an unknown version, so the dereference
    // below is never reached with null.
    if (!content_.TryGetVersionConfigs(version, provider) || provider == nullptr) {
        return nullptr;
    }
    return provider->LevelDataProvider.Get();
}

std::shared_ptr<const common::EventLevelDataProvider> ContentLevelSets::EventLevelSet(
    std::string_view version) const {
    const state::FullVersionConfigProvider* provider = nullptr;
    if (!content_.TryGetVersionConfigs(version, provider) || provider == nullptr) {
        return nullptr;
    }
    // The key is the content service's current event type, whatever version was asked for; a
    // version without levels for that type gives null.
    const auto found = provider->EventsLevels.find(content_.CurrentEventType());
    return found == provider->EventsLevels.end() ? nullptr : found->second.Get();
}

common::EventType ContentLevelSets::CurrentEventType() const {
    return content_.CurrentEventType();
}

}  // namespace tobrins::startup
