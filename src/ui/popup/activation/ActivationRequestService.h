#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "field/IActivationRequestService.h"
#include "field/ZoneData.h"
#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::field {
class Field;
class Gate;
class Portal;
class Shaft;
class ZonesService;
}  // namespace tobrins::field
namespace tobrins::field::view {
class EntityUiViewSpawner;
}

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::activation {

// The main game's answers to activation requests: the shaft-activation popup for a shaft; for a
// gate the zone-unlock popup, or a reminder to activate the open zone's shafts once the gate is
// mined open; for the portal the portal popup once every shaft is active, else the reminder.
class ActivationRequestService : public field::IActivationRequestService {
public:
    // The level manager's NextLevelIndex, read when the portal reminder is shown.
    using NextLevelIndexReader = std::function<std::int32_t()>;

    ActivationRequestService(field::Field& field, field::view::EntityUiViewSpawner& entityUiViewSpawner,
                             field::ZonesService& zones, NextLevelIndexReader nextLevelIndex,
                             PopupController& popups);
    ~ActivationRequestService() override;
    ActivationRequestService(const ActivationRequestService&) = delete;
    ActivationRequestService& operator=(const ActivationRequestService&) = delete;

    // Listens to the activate buttons of every overlay that has one, and follows the topmost zone.
    void Initialize() override;
    void Dispose() override;

    void OnActivateButtonClicked(const std::shared_ptr<field::Entity>& entity) override;

protected:
    virtual void ActivateShaft(const std::shared_ptr<field::Shaft>& shaft);
    virtual void ActivateGate(const std::shared_ptr<field::Gate>& gate);
    virtual void ActivatePortal(const std::shared_ptr<field::Portal>& portal);

    field::Field& TheField() const { return field_; }
    PopupController& Popups() const { return popups_; }

private:
    void ShowZoneUnlock(const std::shared_ptr<field::Gate>& gate);

    field::Field& field_;
    field::view::EntityUiViewSpawner& entityUiViewSpawner_;
    field::ZonesService& zones_;
    NextLevelIndexReader nextLevelIndex_;
    PopupController& popups_;
    field::ZoneData topmostZone_ = field::ZoneData::Default();
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::ui::popup::activation
