/*
 * Forwards the live events' questions and rotation requests to four services held by reference,
 * which must therefore outlive this object. Config lookups are turned into plain pointers or a
 * default number, so callers need not handle the containers' smart pointers.
 */
#include "startup/roots/EventsServiceContent.h"

#include <memory>

#include "config/AppConfig.h"
#include "config/EventGlobalConfig.h"
#include "state/AddressablesService.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/OldRotationService.h"
#include "state/RotationService.h"

namespace tobrins::startup {

EventsServiceContent::EventsServiceContent(const state::AddressablesService& addressables,
                                           const state::GlobalAppConfigsContainer& appConfigs,
                                           state::RotationService& rotations,
                                           state::OldRotationService& oldRotations)
    : addressables_(addressables),
      appConfigs_(appConfigs),
      rotations_(rotations),
      oldRotations_(oldRotations) {}

const config::EventGlobalConfig* EventsServiceContent::EventGlobalConfig() const {
    // A borrowed pointer, null when no config is held; it does not keep the config alive, so ask
    // again instead of storing it.
    return addressables_.EventGlobalConfig().get();
}

bool EventsServiceContent::IsEventGlobalConfigInVersion(const std::string& balanceVersion,
                                                        common::EventType eventType) const {
    return addressables_.IsEventGlobalConfigInVersion(balanceVersion, eventType);
}

const config::EventsConfig* EventsServiceContent::EventsConfig() const {
    // Borrowed in the same way, but from the application configs, not from the content service.
    return appConfigs_.Events().get();
}

std::int32_t EventsServiceContent::EventIdToStartNewSegmentationLogic() const {
    const auto& app = appConfigs_.App();
    // Without an application config the answer is 0, which a caller cannot tell from a config that
    // holds 0.
    return app != nullptr ? app->EventIdToStartNewSegmentationLogic : 0;
}

void EventsServiceContent::SetRotation(common::EventType eventType, const std::string& complexityId,
                                       std::int32_t coolness) {
    rotations_.SetRotation(eventType, complexityId, coolness);
}

void EventsServiceContent::SetOldRotation(common::EventType eventType) {
    // The old draw takes just the event type; complexity and coolness go to the newer service
    // alone.
    oldRotations_.SetRotation(eventType);
}

}  // namespace tobrins::startup
