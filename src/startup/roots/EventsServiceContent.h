/*
 * Declares an adapter that lets the live events reach content, configs and rotation draws through
 * one interface, without depending on the services behind it. Reads go through const references
 * and the two rotation calls through mutable ones.
 */
#pragma once

#include <cstdint>
#include <string>

#include "events/IEventContent.h"

namespace tobrins::state {
// Forward declarations are enough here because the class holds only references; the full headers
// are needed in the source file, where the calls are made.
class AddressablesService;
class GlobalAppConfigsContainer;
class OldRotationService;
class RotationService;
}  // namespace tobrins::state

namespace tobrins::startup {

// The live events' view of the content service, the application configs and the rotation draws,
// which sit above the features.
class EventsServiceContent final : public events::IEventContent {
public:
    EventsServiceContent(const state::AddressablesService& addressables,
                         const state::GlobalAppConfigsContainer& appConfigs,
                         state::RotationService& rotations, state::OldRotationService& oldRotations);
    // Copying is ruled out, so the events work with the one adapter they were given and not with a
    // duplicate.
    EventsServiceContent(const EventsServiceContent&) = delete;
    EventsServiceContent& operator=(const EventsServiceContent&) = delete;

    const config::EventGlobalConfig* EventGlobalConfig() const override;
    bool IsEventGlobalConfigInVersion(const std::string& balanceVersion,
                                      common::EventType eventType) const override;
    // May be null, so check it before use; the object stays owned by the application configs.
    const config::EventsConfig* EventsConfig() const override;
    std::int32_t EventIdToStartNewSegmentationLogic() const override;
    void SetRotation(common::EventType eventType, const std::string& complexityId,
                     std::int32_t coolness) override;
    void SetOldRotation(common::EventType eventType) override;

private:
    // Bound once in the constructor and never reseated: replacing a service means building a new
    // adapter.
    const state::AddressablesService& addressables_;
    const state::GlobalAppConfigsContainer& appConfigs_;
    state::RotationService& rotations_;
    state::OldRotationService& oldRotations_;
};

}  // namespace tobrins::startup
