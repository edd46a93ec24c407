/*
 * Steps that act on the field: the camera, the smithy, the gate mining order and the mystery
 * barrels. The work is done in Initialize; the Original kind of PauseSmithyActivity and
 * PrioritizeGateMiningActivity also have something to take back in Dispose, while the other
 * changes outlast their step. The smithy is looked up through IsSmithy when it is needed and not
 * kept between calls. The services are held by reference, so they must outlive the activities.
 */
#include "tutorial/nodes/activities/TutorialFieldActivities.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "common/ServerTime.h"
#include "field/Dynamite.h"
#include "field/EntityDropService.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/MysteryBarrelSpawner.h"
#include "field/Shaft.h"
#include "field/Worker.h"
#include "field/view/CameraController.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/ShaftEntityUiView.h"
#include "field/view/ShaftLevelUpButtonView.h"
#include "tutorial/graph/TutorialError.h"

namespace tobrins::tutorial {
namespace {

bool IsSmithy(const field::Shaft& shaft) {
    return shaft.Type() == common::ShaftType::Smithy;
}

}  // namespace

MoveCameraToSmithyActivity::MoveCameraToSmithyActivity(
    std::shared_ptr<const MoveCameraToSmithyActivityData> data, field::view::CameraController& camera)
    : TutorialActivity(std::move(data)), camera_(camera) {}

void MoveCameraToSmithyActivity::Initialize() {
    camera_.MoveCameraToSmithy();
}

ActivateSmithyActivity::ActivateSmithyActivity(std::shared_ptr<const ActivateSmithyActivityData> data,
                                               field::Field& field, field::EntityStateChanged& stateChanged,
                                               std::function<void(const field::Shaft&)> onSmithyIsAutomated)
    : TutorialActivity(std::move(data)),
      field_(field),
      stateChanged_(stateChanged),
      onSmithyIsAutomated_(std::move(onSmithyIsAutomated)) {}

void ActivateSmithyActivity::Initialize() {
    const std::shared_ptr<field::Shaft> smithy = field_.Get<field::Shaft>(&IsSmithy);
    smithy->SetIsActivated(true);
    smithy->SetIsAutomated(true);
    // Sent after both flags are set, so that listeners find the smithy activated and automated at
    // once; the report to the callback follows last.
    stateChanged_.Dispatch(smithy);
    if (onSmithyIsAutomated_) {
        onSmithyIsAutomated_(*smithy);
    }
}

PauseSmithyActivity::PauseSmithyActivity(std::shared_ptr<const PauseSmithyActivityData> data,
                                         field::Field& field, field::EntityStateChanged& stateChanged,
                                         field::view::EntityUiViewSpawner& views)
    : TutorialActivity(std::move(data)), field_(field), stateChanged_(stateChanged), views_(views) {}

std::shared_ptr<field::Shaft> PauseSmithyActivity::Smithy() const {
    return field_.Get<field::Shaft>(&IsSmithy);
}

void PauseSmithyActivity::SetButtonInteractable(const field::Shaft& smithy, bool interactable) const {
    // The view is kept in a local shared_ptr because the button below is a bare pointer obtained
    // from it.
    const std::shared_ptr<field::view::ShaftEntityUiView> view =
        views_.Get<field::view::ShaftEntityUiView>(smithy);
    // A smithy without a view and a view without a button end in the same error, so a step cannot
    // go on as if the button had been locked or freed.
    field::view::ShaftLevelUpButtonView* button = view != nullptr ? view->LevelUpButtonView() : nullptr;
    if (button == nullptr) {
        throw TutorialError("The smithy has no level-up button to lock or free.");
    }
    button->SetIsInteractable(interactable);
}

void PauseSmithyActivity::Initialize() {
    // Cleared before the lookup: if that fails, Dispose finds nothing to resume and leaves the
    // smithy alone.
    paused_ = false;
    const std::shared_ptr<field::Shaft> smithy = Smithy();
    switch (Data().Type) {
        case PauseSmithyType::Original:
            smithy->SetIsAutomated(false);
            paused_ = true;
            break;
        case PauseSmithyType::Pause:
            // The button comes before the automation because this call can throw; a failure here
            // leaves the automation flag as it was.
            SetButtonInteractable(*smithy, false);
            smithy->SetIsAutomated(false);
            break;
        case PauseSmithyType::Unpause:
            SetButtonInteractable(*smithy, true);
            smithy->SetIsAutomated(true);
            break;
        case PauseSmithyType::NotInteractable:
            SetButtonInteractable(*smithy, false);
            break;
        case PauseSmithyType::Interactable:
            SetButtonInteractable(*smithy, true);
            break;
    }
    // Reached by the two button-only kinds as well, so listeners can be told of a smithy whose
    // automation flag has not changed.
    stateChanged_.Dispatch(smithy);
}

void PauseSmithyActivity::Dispose() {
    // Only the Original kind sets the flag, so a smithy stopped by Pause stays stopped after the
    // step, until something such as an Unpause step resumes it.
    if (!paused_) {
        return;
    }
    // Reset before the smithy is touched, so a second Dispose without a new Initialize does
    // nothing.
    paused_ = false;
    Smithy()->SetIsAutomated(true);
}

PrioritizeGateMiningActivity::PrioritizeGateMiningActivity(
    std::shared_ptr<const PrioritizeGateMiningActivityData> data, field::EntityDropService& drops)
    : TutorialActivity(std::move(data)), drops_(drops) {}

void PrioritizeGateMiningActivity::Initialize() {
    drops_.SetPrioritizeGateMining(true);
}

void PrioritizeGateMiningActivity::Dispose() {
    drops_.SetPrioritizeGateMining(false);
}

Tutorial9MysteryBarrelActivity::Tutorial9MysteryBarrelActivity(
    std::shared_ptr<const Tutorial9MysteryBarrelActivityData> data, field::MysteryBarrelSpawner& spawner)
    : TutorialActivity(std::move(data)), spawner_(spawner) {}

// Lock and Unlock flip the spawner's switch and return. Shoot and Dynamite only prepare the
// content and the reward in the switch, then share the spawn and the time stamp after it.
void Tutorial9MysteryBarrelActivity::Initialize() {
    using Action = Tutorial9MysteryBarrelActivityData::MysteryBarrelAction;
    const Action action = Data().Action;
    std::shared_ptr<field::Entity> content;
    balance::MysteryBarrelRewardData reward;
    reward.Type = balance::MysteryBarrelType::Regular;
    switch (action) {
        case Action::Lock:
            spawner_.SetIsEnabled(false);
            return;
        case Action::Unlock:
            spawner_.SetIsEnabled(true);
            return;
        case Action::Shoot: {
            // Held as a Worker first because the level is set through that type; content only
            // knows it as an Entity.
            auto worker = std::make_shared<field::Worker>();
            worker->SetLevel(2);
            content = std::move(worker);
            // Must name the same kind of object as content holds, so the two are set together in
            // each shooting case.
            reward.WrappedEntityType = config::UniversalRewardType::Worker;
            break;
        }
        case Action::Dynamite: {
            auto dynamite = std::make_shared<field::Dynamite>();
            dynamite->SetLevel(6);
            content = std::move(dynamite);
            reward.WrappedEntityType = config::UniversalRewardType::Dynamite;
            break;
        }
        // Leaves before the spawner is touched: a record holding 7 gives "Unknown mystery barrel
        // action 7" and fires nothing.
        default:
            throw std::out_of_range("Unknown mystery barrel action " +
                                    std::to_string(static_cast<int>(action)));
    }
    spawner_.TrySpawnMysteryBarrel(reward, true, std::move(content));
    // Reached by the two shots alone, so locking or freeing the barrels leaves the saved time as
    // it was.
    spawner_.SaveLastMysteryBarrelOpenUtc(common::ServerTime::CurrentUtc());
}

}  // namespace tobrins::tutorial
