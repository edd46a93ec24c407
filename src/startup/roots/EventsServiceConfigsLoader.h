#pragma once

#include "events/IEventConfigsLoader.h"

namespace tobrins::state {
class AddressablesService;
class GlobalUserDataContainer;
}  // namespace tobrins::state

namespace tobrins::startup {

// Loads an event type's configs for the balance versions the player's records name now.
class EventsServiceConfigsLoader final : public events::IEventConfigsLoader {
public:
    EventsServiceConfigsLoader(state::AddressablesService& addressables,
                               state::GlobalUserDataContainer& globalUserData)
        : addressables_(addressables), globalUserData_(globalUserData) {}

    platform::task::Task<> LoadConfigsForEvent(common::EventType eventType) override;

private:
    state::AddressablesService& addressables_;
    state::GlobalUserDataContainer& globalUserData_;
};

}  // namespace tobrins::startup
