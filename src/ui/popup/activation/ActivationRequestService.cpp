/*
 * Turns clicks on the activate buttons of field entities into the popup that fits the entity and
 * the state of the shafts. Initialize listens for new entity views and subscribes to the buttons
 * of those that have them; a click then leads through OnActivateButtonClicked to the shaft, gate
 * or portal handler. Gates and portals fall back to a shared reminder when shafts still have to be
 * activated. The topmost zone is remembered from its stream, while the next level index is read at
 * the moment of the click.
 */
#include "ui/popup/activation/ActivationRequestService.h"

#include <string>
#include <utility>

#include "field/Field.h"
#include "field/Gate.h"
#include "field/Portal.h"
#include "field/Shaft.h"
#include "field/ShaftsFieldExtensions.h"
#include "field/ZonesService.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/IActivateButtonProvider.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/activateshafts/ActivateShaftsPopupProvider.h"
#include "ui/popup/activateshafts/IActivateShaftsPopupController.h"
#include "ui/popup/portal/PortalOpenPopupController.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupController.h"
#include "ui/popup/zoneunlock/IZoneUnlockPopupController.h"

namespace tobrins::ui::popup::activation {
namespace {

using activateshafts::ActivateShaftsPopupProvider;
using activateshafts::IActivateShaftsPopupController;

// Owns the controller while the popup opens, then gives the shown view its texts.
platform::task::Task<> ShowActivateShafts(std::shared_ptr<IActivateShaftsPopupController> controller,
                                          ActivateShaftsPopupProvider::ViewData texts) {
    // Both parameters are taken by value, so they live in the coroutine's frame across this wait;
    // references would dangle once the function that started it returned.
    ActivateShaftsPopupProvider* popup = co_await controller->Show();
    // Null means the popup could not open, and the texts are dropped.
    if (popup != nullptr) {
        popup->SetValue(std::move(texts));
    }
}

void ShowActivateShaftsReminder(PopupController& popups, ActivateShaftsPopupProvider::ViewData texts) {
    auto controller = popups.CreateController<IActivateShaftsPopupController>();
    // The factory has no entry for this controller type; CreateController has logged that already.
    if (controller == nullptr) {
        return;
    }
    ShowActivateShafts(std::move(controller), std::move(texts)).Forget();
}

}  // namespace

ActivationRequestService::ActivationRequestService(field::Field& field,
                                                   field::view::EntityUiViewSpawner& entityUiViewSpawner,
                                                   field::ZonesService& zones,
                                                   NextLevelIndexReader nextLevelIndex,
                                                   PopupController& popups)
    : field_(field),
      entityUiViewSpawner_(entityUiViewSpawner),
      zones_(zones),
      nextLevelIndex_(std::move(nextLevelIndex)),
      popups_(popups) {}

ActivationRequestService::~ActivationRequestService() = default;

void ActivationRequestService::Initialize() {
    disposables_.Add(entityUiViewSpawner_.ViewAddStream().Subscribe(
        [this](const field::view::EntityUiViewSpawner::ViewPair& added) {
            // The cast gives null for views without an activate button, and those are left alone.
            const auto buttons =
                std::dynamic_pointer_cast<field::view::IActivateButtonProvider>(added.second);
            if (buttons == nullptr) {
                return;
            }
            // The click stream ends with the button; kept here as well, so a button that outlives the
            // service never calls into it.
            std::weak_ptr<field::Entity> entity = added.first;
            // The lambda holds the entity weakly, so a subscription does not keep a removed entity
            // alive; lock() then yields null, which the handler ignores.
            disposables_.Add(buttons->ActivateButtonClicks().Subscribe(
                [this, entity](const platform::reactive::Unit&) { OnActivateButtonClicked(entity.lock()); }));
        }));
    // Keeps a copy of the latest zone, because ActivateGate needs it later, at the time of a
    // click.
    disposables_.Add(
        zones_.TopmostZone().Subscribe([this](const field::ZoneData& zone) { topmostZone_ = zone; }));
}

// Drops the zone and view subscriptions together with those added for single buttons.
void ActivationRequestService::Dispose() {
    disposables_.Clear();
}

void ActivationRequestService::OnActivateButtonClicked(const std::shared_ptr<field::Entity>& entity) {
    if (entity == nullptr) {
        return;
    }
    // The casts are tried in turn and the first match wins; an entity of another kind does
    // nothing.
    if (auto shaft = std::dynamic_pointer_cast<field::Shaft>(entity)) {
        ActivateShaft(shaft);
    } else if (auto gate = std::dynamic_pointer_cast<field::Gate>(entity)) {
        ActivateGate(gate);
    } else if (auto portal = std::dynamic_pointer_cast<field::Portal>(entity)) {
        ActivatePortal(portal);
    }
}

void ActivationRequestService::ActivateShaft(const std::shared_ptr<field::Shaft>& shaft) {
    if (auto controller = popups_.CreateController<shaftactivate::ShaftActivatePopupController>()) {
        controller->Show(shaft).Forget();
    }
}

void ActivationRequestService::ActivateGate(const std::shared_ptr<field::Gate>& gate) {
    // The reminder needs both a filled gate and an inactive shaft in the topmost zone. An unfilled
    // gate with inactive shafts still shows the unlock popup, as does a filled one with all shafts
    // active.
    if (field::ShaftsFieldExtensions::AreAllShaftsActiveInZone(field_, topmostZone_) || !gate->IsFilled()) {
        // A gate still being mined shows what opening it will bring; the shafts are asked for only
        // once it could open.
        ShowZoneUnlock(gate);
        return;
    }
    // These are the tokens the template is built with; the title takes no parameters and
    // BodyParams is left at its empty default.
    ShowActivateShaftsReminder(
        popups_,
        {"GateUnlockPopup_ActivatePreviousShaftsHeader", {}, "GateUnlockPopup_ActivatePreviousShaftsBody"});
}

void ActivationRequestService::ActivatePortal(const std::shared_ptr<field::Portal>& portal) {
    // Unlike a gate, the portal asks about the shafts of the whole field, not just the topmost
    // zone.
    if (field::ShaftsFieldExtensions::AreAllShaftsActive(field_)) {
        if (auto controller = popups_.CreateController<portal::PortalOpenPopupController>()) {
            controller->Show(portal).Forget();
        }
        return;
    }
    // Without a reader the index counts as 0. The title gets the index plus one, so 0 is passed as
    // 1 and 4 as 5.
    const std::int32_t nextLevelIndex = nextLevelIndex_ ? nextLevelIndex_() : 0;
    ShowActivateShaftsReminder(popups_, {"PortalOpenPopup_Title",
                                         {tobrins::common::LocaleArgument(nextLevelIndex + 1)},
                                         "PortalOpenPopup_ActivateAllShafts"});
}

void ActivationRequestService::ShowZoneUnlock(const std::shared_ptr<field::Gate>& gate) {
    if (auto controller = popups_.CreateController<zoneunlock::IZoneUnlockPopupController>()) {
        controller->Show(gate).Forget();
    }
}

}  // namespace tobrins::ui::popup::activation
