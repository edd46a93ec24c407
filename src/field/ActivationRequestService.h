#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "field/IActivationRequestService.h"
#include "field/ZoneData.h"
#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::field {

namespace view {
class EntityUiViewSpawner;
}

class Field;
class Gate;
class Portal;
class Shaft;
class ZonesService;

// The main game's answers to activation requests: the shaft-activation popup for a shaft; for a
// gate the zone-unlock popup, or a reminder to activate the open zone's shafts once the gate is
// mined open; for the portal the portal popup once every shaft is active, else the reminder.
class ActivationRequestService : public IActivationRequestService {
public:
    // The level manager's NextLevelIndex, read when the portal reminder is shown.
    using NextLevelIndexReader = std::function<std::int32_t()>;

    ActivationRequestService(Field& field, view::EntityUiViewSpawner& entityUiViewSpawner,
                             ZonesService& zones, NextLevelIndexReader nextLevelIndex,
                             ui::popup::PopupController& popups);
    ~ActivationRequestService() override;
    ActivationRequestService(const ActivationRequestService&) = delete;
    ActivationRequestService& operator=(const ActivationRequestService&) = delete;

    // Listens to the activate buttons of every overlay that has one, and follows the topmost zone.
    void Initialize() override;
    void Dispose() override;

    void OnActivateButtonClicked(const std::shared_ptr<Entity>& entity) override;

protected:
    virtual void ActivateShaft(const std::shared_ptr<Shaft>& shaft);
    virtual void ActivateGate(const std::shared_ptr<Gate>& gate);
    virtual void ActivatePortal(const std::shared_ptr<Portal>& portal);

    Field& TheField() const { return field_; }
    ui::popup::PopupController& Popups() const { return popups_; }

private:
    void ShowZoneUnlock(const std::shared_ptr<Gate>& gate);

    Field& field_;
    view::EntityUiViewSpawner& entityUiViewSpawner_;
    ZonesService& zones_;
    NextLevelIndexReader nextLevelIndex_;
    ui::popup::PopupController& popups_;
    ZoneData topmostZone_ = ZoneData::Default();
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::field
