/*
 * Reads the main and event balance versions from the player's data and passes both, with the event
 * type, to the content service's load.
 */
#include "startup/roots/EventsServiceConfigsLoader.h"

#include <string>

#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"

namespace tobrins::startup {

platform::task::Task<> EventsServiceConfigsLoader::LoadConfigsForEvent(common::EventType eventType) {
    const auto& versions = globalUserData_.BalanceVersionData().ReadOnly();
    // Owned copies, so the load does not lean on the referenced records once it suspends.
    std::string mainVersion = versions.CurrentMainBalanceVersion.CurrentVersion;
    std::string eventVersion = versions.CurrentEventBalanceVersion.CurrentVersion;
    co_await addressables_.LoadConfigsForEvent(eventType, std::move(mainVersion), std::move(eventVersion));
}

}  // namespace tobrins::startup
