/*
 * Plays the first level without a screen, one small move per call, and reports by a bool whether
 * the move did anything. A driver tries the popups first, then the field, and when both have
 * nothing it directs the idle tobrins and lets time pass. The moves read the running scene afresh
 * through the stored getter, so no entity is carried from one call to the next except the gates
 * already asked to open. Taps and drags add to one shared tally that a failing test can print.
 */
#pragma once

// A player of the first level, headless, through the game's own services: taps what the screen
// offers, then what the digging left on the field, and directs idle tobrins to something to dig.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PortalSequenceTap.h"
#include "common/ShaftType.h"
#include "field/Chest.h"
#include "field/EntityDropService.h"
#include "field/Field.h"
#include "field/FieldExtensions.h"
#include "field/FilledEntity.h"
#include "field/Gate.h"
#include "field/IActivationRequestService.h"
#include "field/MiningService.h"
#include "field/PathfindingInfoService.h"
#include "field/Portal.h"
#include "field/Resource.h"
#include "field/Rock.h"
#include "field/Shaft.h"
#include "field/Worker.h"
#include "field/taps/OnEntityClickedActionService.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/ShaftEntityUiView.h"
#include "field/view/ThreeStateUiView.h"
#include "platform/ui/Button.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/EntityViewsModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/portal/PortalOpenPopupProvider.h"
#include "ui/popup/portal/VudovoravStartPopup.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupProvider.h"
#include "ui/popup/zoneunlock/ZoneUnlockPopupProvider.h"
#include "ui/root/UIBlockerService.h"

namespace tobrins::startup::test_support {

// Needs a booted scene before the first move, since the moves dereference what the getter returns.
// The object itself may be built earlier, because the constructor only stores the getter.
class FirstLevelPlayer {
public:
    // game: the running game scene, asked at each move (the scene changes with each boot).
    explicit FirstLevelPlayer(std::function<GameContext&()> game) : game_(std::move(game)) {}

    // Scans the field on each call and gives the first shaft of the type in the field's order, or
    // nullptr when there is none, so callers must check before use.
    std::shared_ptr<field::Shaft> ShaftOf(common::ShaftType type) const {
        for (const auto& shaft : game_().Field().Field().GetAll<field::Shaft>()) {
            if (shaft->Type() == type) {
                return shaft;
            }
        }
        return nullptr;
    }

    // One tap on whatever the screen offers now; false when it offers nothing.
    bool TapWhatIsShown() {
        // While the interface is blocked nothing is pressed or counted; the false tells the caller
        // to let frames or game time go by.
        if (game_().Parent().Interface().UIBlockerService().IsBlocked()) {
            return false;
        }
        ui::popup::PopupController& popups = game_().Popups().PopupController();
        // The portal's sequence comes before the ordinary popups, so when both could be tapped its
        // button wins. The tally uses the popup name that the tap carries.
        if (const PortalSequenceTap tap = NextPortalSequenceTap(game_()); tap.button != nullptr) {
            ++taps_[tap.popup];
            return tap.button->Press();
        }
        ui::popup::shaftactivate::ShaftActivatePopupProvider* activate = nullptr;
        // Three things must hold before a press: the popup is open, it has the button, and the
        // button is active in the scene. The tally rises before the press, so it counts attempts
        // even if Press returns false.
        if (popups.TryGetPopupOfType(activate) && activate->ActivateButton() != nullptr &&
            activate->ActivateButton()->Owner().ActiveInHierarchy()) {
            ++taps_["activate"];
            return activate->ActivateButton()->Press();
        }
        // The portal's popup, or the drive's start popup that stands in for it: the way on.
        ui::popup::portal::PortalOpenPopupProvider* portal = nullptr;
        ui::popup::portal::VudovoravStartPopup* drive = nullptr;
        // Both popups are handled through the start popup's type, to which the portal provider's
        // pointer converts. The portal's popup is preferred, and the drive's is looked up only
        // when the portal's is not open.
        ui::popup::portal::VudovoravStartPopup* portalPopup =
            popups.TryGetPopupOfType(portal) ? portal : (popups.TryGetPopupOfType(drive) ? drive : nullptr);
        if (portalPopup != nullptr && portalPopup->GoToNextMineButton() != nullptr &&
            portalPopup->GoToNextMineButton()->Owner().ActiveInHierarchy()) {
            ++taps_["portal"];
            return portalPopup->GoToNextMineButton()->Press();
        }
        ui::popup::zoneunlock::ZoneUnlockPopupProvider* zone = nullptr;
        if (popups.TryGetPopupOfType(zone) && zone->UnlockButton() != nullptr &&
            zone->UnlockButton()->Owner().ActiveInHierarchy()) {
            ++taps_["zone"];
            return zone->UnlockButton()->Press();
        }
        // False does not mean that no popup is open: one may stand whose button is still hidden,
        // or which none of the branches above handles.
        return false;
    }

    // What the field offers to a tap while no popup stands: what the digging left, then a filled
    // shaft or gate to open.
    bool TapTheField() {
        if (game_().Popups().PopupController().IsAnyPopupOpen() ||
            game_().Parent().Interface().UIBlockerService().IsBlocked()) {
            return false;
        }
        field::Field& field = game_().Field().Field();
        // The loop body returns at once, so one call makes one tap and the loop never steps on
        // after a click that may change the field. Resources come before chests, and both before
        // shafts and gates.
        for (const auto& resource : field.GetAll<field::Resource>()) {
            ++taps_["resource"];
            game_().Portal().OnEntityClickedActionService().OnEntityClicked(resource);
            return true;
        }
        for (const auto& chest : field.GetAll<field::Chest>()) {
            ++taps_["field chest"];
            game_().Portal().OnEntityClickedActionService().OnEntityClicked(chest);
            return true;
        }
        // A shaft is opened only when it is filled and not yet activated; the smithy is passed
        // over whatever its fill.
        for (const auto& shaft : field.GetAll<field::Shaft>()) {
            if (!shaft->IsActivated() && shaft->Type() != common::ShaftType::Smithy &&
                shaft->FillRatio() >= 1.0f) {
                ++taps_["shaft"];
                game_().Mining().IActivationRequestService().OnActivateButtonClicked(shaft);
                return true;
            }
        }
        for (const auto& gate : field.GetAll<field::Gate>()) {
            // The fill test runs first, so a gate is remembered only once it is full. At 0.6
            // nothing is stored; at 1.0 the insert succeeds and the request goes out; on the next
            // call the insert reports a duplicate and the gate is skipped.
            if (gate->FillRatio() >= 1.0f && openedGates_.insert(gate.get()).second) {
                ++taps_["gate"];
                game_().Mining().IActivationRequestService().OnActivateButtonClicked(gate);
                return true;
            }
        }
        return false;
    }

    // Every tobrin that stands idle is dragged next to something to dig: the first shaft while it
    // is not dug open, else the nearest rock, else the next shaft or gate. True when one was moved.
    bool DirectIdleTobrins() {
        field::Field& field = game_().Field().Field();
        std::vector<std::shared_ptr<field::FilledEntity>> targets;
        const std::shared_ptr<field::Shaft> first = ShaftOf(common::ShaftType::First);
        // An entity counts as diggable when it is not yet full and the mining service accepts it.
        // This is asked right before each drop, so the target list itself may hold entities that
        // fail it.
        const auto diggable = [](const field::FilledEntity& entity) {
            return entity.FillRatio() < 1.0f && field::MiningService::IsFilledEntityCanBeMined(&entity);
        };
        bool moved = false;
        for (const auto& worker : field.GetAll<field::Worker>()) {
            if (worker->IsMining()) {
                continue;
            }
            // The list is rebuilt for each tobrin, because the order depends on where that tobrin
            // stands.
            targets.clear();
            // The first shaft goes to the front whatever its distance, so nearer rocks are tried
            // only when it is not diggable or no cell beside it can be reached.
            if (first != nullptr && !first->IsActivated() && diggable(*first)) {
                targets.push_back(first);
            }
            std::vector<std::shared_ptr<field::FilledEntity>> others;
            for (const auto& rock : field.GetAll<field::Rock>()) {
                others.push_back(rock);
            }
            for (const auto& shaft : field.GetAll<field::Shaft>()) {
                if (!shaft->IsActivated() && shaft->Type() != common::ShaftType::Smithy) {
                    others.push_back(shaft);
                }
            }
            for (const auto& gate : field.GetAll<field::Gate>()) {
                others.push_back(gate);
            }
            const common::Int2 from = worker->GridPosition();
            // Distance is counted in grid steps along both axes, without regard to obstacles: from
            // (2,5) to (4,1) it is 2 + 4 = 6. Whether a path exists is checked later, at the drop.
            const auto distance = [from](const field::FilledEntity& entity) {
                const common::Int2 at = entity.GridPosition();
                return std::abs(at.x - from.x) + std::abs(at.y - from.y);
            };
            // Rocks, shafts and gates are sorted together by distance. The stable sort keeps the
            // order of insertion for equal distances, so a rock goes before a shaft and a shaft
            // before a gate.
            std::stable_sort(others.begin(), others.end(), [&](const auto& left, const auto& right) {
                return distance(*left) < distance(*right);
            });
            targets.insert(targets.end(), others.begin(), others.end());
            for (const auto& target : targets) {
                // The first target that takes the tobrin ends its search; a tobrin with no
                // reachable target stays where it is and does not affect the result for the
                // others.
                if (diggable(*target) && TryDropNextTo(worker, *target)) {
                    moved = true;
                    break;
                }
            }
        }
        return moved;
    }

    // Walks the target's cells and their four neighbours and drops the tobrin on the first one
    // that fits. False means that no neighbour fitted and the tobrin was not touched.
    bool TryDropNextTo(const std::shared_ptr<field::Worker>& worker, const field::FilledEntity& target) {
        field::Field& field = game_().Field().Field();
        for (const common::Int2 cell : target.Cells()) {
            for (const common::Int2 step :
                 {common::Int2{0, 1}, common::Int2{0, -1}, common::Int2{1, 0}, common::Int2{-1, 0}}) {
                const common::Int2 next{cell.x + step.x, cell.y + step.y};
                // The bounds check comes first so that only cells inside the field are queried.
                // The cell must also be empty and connected to the tobrin's own cell. For a target
                // cell (3,4) the candidates are (3,5), (3,3), (4,4) and (2,4), in that order.
                if (!field::FieldExtensions::Contains(field, next) || !field.GetAll(next).empty() ||
                    !game_().Field().PathfindingInfoService().AreNodesConnected(worker->GridPosition(),
                                                                                next)) {
                    continue;
                }
                ++taps_["tobrin dragged"];
                game_().Drag().EntityDropService().OnEntityDrop(worker, next);
                return true;
            }
        }
        return false;
    }

    // The button the first lesson's hand points at in its step, while it shows: the first shaft's
    // activate (step 6) or collect button (step 8), or the portal's activate button (step 11).
    platform::ui::Button* FirstLessonButton(std::int32_t step) const {
        // Steps other than 6, 8 and 11 leave the button null, as do a missing shaft, portal or
        // overlay, so the caller gets nullptr in all these cases.
        const field::view::EntityUiViewSpawner& views = game_().EntityViews().EntityUiViewSpawner();
        platform::ui::Button* button = nullptr;
        if (step == 6 || step == 8) {
            std::shared_ptr<field::view::ShaftEntityUiView> overlay;
            const std::shared_ptr<field::Shaft> first = ShaftOf(common::ShaftType::First);
            if (first != nullptr && views.TryGet(*first, overlay)) {
                button = step == 6 ? overlay->ActivateButton() : overlay->CollectShaftButton();
            }
        } else if (step == 11) {
            std::shared_ptr<field::view::ThreeStateUiView> overlay;
            const auto& portals = game_().Field().Field().GetAll<field::Portal>();
            if (!portals.empty() && views.TryGet(*portals.front(), overlay)) {
                button = overlay->ActivateButton();
            }
        }
        // A button that exists but is not active in the scene is reported as absent, so a non-null
        // result is one that shows.
        return button != nullptr && button->Owner().ActiveInHierarchy() ? button : nullptr;
    }

    // How often each kind of tap was made, for failure messages.
    std::map<std::string, int>& Taps() { return taps_; }

private:
    std::function<GameContext&()> game_;
    // Keyed by the kind of tap. Taps() hands out this very map, so callers can add their own kinds
    // to it.
    std::map<std::string, int> taps_;
    // Gates are compared by address only; the set neither owns them nor reads through the
    // pointers.
    std::set<const field::Gate*> openedGates_;
};

}  // namespace tobrins::startup::test_support
