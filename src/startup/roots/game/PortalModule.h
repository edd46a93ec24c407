#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::ads {
class NotificationPermissionManager;
}  // namespace tobrins::ads
namespace tobrins::field::taps {
class OnEntityClickedActionService;
}
namespace tobrins::field::unlock {
class PortalPayment;
}
namespace tobrins::field::view {
class EntityClickService;
}  // namespace tobrins::field::view
namespace tobrins::vudovorav {
class VudovoravService;
}  // namespace tobrins::vudovorav
namespace tobrins::vudovorav::view {
class VudovoravScreens;
}  // namespace tobrins::vudovorav::view
namespace tobrins::meta::rateus {
class RateUsService;
}  // namespace tobrins::meta::rateus
namespace tobrins::ui::popup::portal {
class PortalActivationLogic;
}  // namespace tobrins::ui::popup::portal
namespace tobrins::ui::sound {
class AudioVibroEmitter;
}  // namespace tobrins::ui::sound

namespace tobrins::startup {

class GameContext;

// Taps on the field and their actions, the end of a level through the portal, the field's sounds.
class PortalModule final {
public:
    explicit PortalModule(GameContext& ctx);
    ~PortalModule();
    PortalModule(const PortalModule&) = delete;
    PortalModule& operator=(const PortalModule&) = delete;

    void BindTapsPortalAndSound();
    // The surprise popup the portal sequence shows; after the surprise's services.
    void BindSurprisePopup();

    // Taps on the field and their actions, the end of a level through the portal, the field's
    // sounds and vibrations.
    field::view::EntityClickService& EntityClickService() const {
        return SceneService(entityClickService_, "EntityClickService");
    }
    field::taps::OnEntityClickedActionService& OnEntityClickedActionService() const {
        return SceneService(onEntityClickedActionService_, "OnEntityClickedActionService");
    }
    ui::popup::portal::PortalActivationLogic& PortalActivationLogic() const {
        return SceneService(portalActivationLogic_, "PortalActivationLogic");
    }
    ui::sound::AudioVibroEmitter& AudioVibroEmitter() const {
        return SceneService(audioVibroEmitter_, "AudioVibroEmitter");
    }
    meta::rateus::RateUsService& RateUsService() const {
        return SceneService(rateUsService_, "RateUsService");
    }
    vudovorav::VudovoravService& VudovoravService() const {
        return SceneService(vudovoravService_, "VudovoravService");
    }
    // The notification manager's permission flow (the notifications module owns it).
    ads::NotificationPermissionManager& NotificationManager() const;

private:
    friend class GameContext;

    // The vudovorav game the portal leads into, with its screens.
    void BindVudovorav();

    GameContext& ctx_;

    // Last of the services, so they go first: each listens to many of the above.
    std::unique_ptr<meta::rateus::RateUsService> rateUsService_;
    std::unique_ptr<vudovorav::view::VudovoravScreens> vudovoravScreens_;
    std::unique_ptr<vudovorav::VudovoravService> vudovoravService_;
    std::unique_ptr<field::view::EntityClickService> entityClickService_;
    std::unique_ptr<field::unlock::PortalPayment> portalPayment_;
    std::unique_ptr<ui::popup::portal::PortalActivationLogic> portalActivationLogic_;
    std::unique_ptr<field::taps::OnEntityClickedActionService> onEntityClickedActionService_;
    std::unique_ptr<ui::sound::AudioVibroEmitter> audioVibroEmitter_;
};

}  // namespace tobrins::startup
