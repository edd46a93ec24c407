#pragma once

#include <functional>
#include <memory>

#include "tutorial/graph/TutorialActivity.h"
#include "tutorial/nodes/activities/ActivateSmithyActivityData.h"
#include "tutorial/nodes/activities/MoveCameraToSmithyActivityData.h"
#include "tutorial/nodes/activities/PauseSmithyActivityData.h"
#include "tutorial/nodes/activities/PrioritizeGateMiningActivityData.h"
#include "tutorial/nodes/activities/Tutorial9MysteryBarrelActivityData.h"

namespace tobrins::field {
class EntityDropService;
class EntityStateChanged;
class Field;
class MysteryBarrelSpawner;
class Shaft;
}  // namespace tobrins::field
namespace tobrins::field::view {
class CameraController;
class EntityUiViewSpawner;
}  // namespace tobrins::field::view

namespace tobrins::tutorial {

// Brings the camera to the smithy (or to the smithy once one is added).
class MoveCameraToSmithyActivity final : public TutorialActivity<MoveCameraToSmithyActivityData> {
public:
    MoveCameraToSmithyActivity(std::shared_ptr<const MoveCameraToSmithyActivityData> data,
                               field::view::CameraController& camera);
    void Initialize() override;

private:
    field::view::CameraController& camera_;
};

// Switches the smithy on and automates it, for good. The field's lookup fails (before anything
// changes) when there is no smithy.
class ActivateSmithyActivity final : public TutorialActivity<ActivateSmithyActivityData> {
public:
    // onSmithyIsAutomated: the object analytics' report of the automation; none reports nothing.
    ActivateSmithyActivity(std::shared_ptr<const ActivateSmithyActivityData> data, field::Field& field,
                           field::EntityStateChanged& stateChanged,
                           std::function<void(const field::Shaft&)> onSmithyIsAutomated);
    void Initialize() override;

private:
    field::Field& field_;
    field::EntityStateChanged& stateChanged_;
    std::function<void(const field::Shaft&)> onSmithyIsAutomated_;
};

// Pauses or resumes the smithy's automation and locks or frees its level-up button; only the
// Original kind gives the automation back when its step ends.
class PauseSmithyActivity final : public TutorialActivity<PauseSmithyActivityData> {
public:
    PauseSmithyActivity(std::shared_ptr<const PauseSmithyActivityData> data, field::Field& field,
                        field::EntityStateChanged& stateChanged, field::view::EntityUiViewSpawner& views);
    void Initialize() override;
    void Dispose() override;

private:
    // The field's first smithy, looked up anew each time; the field's lookup fails without one.
    std::shared_ptr<field::Shaft> Smithy() const;
    void SetButtonInteractable(const field::Shaft& smithy, bool interactable) const;

    field::Field& field_;
    field::EntityStateChanged& stateChanged_;
    field::view::EntityUiViewSpawner& views_;
    bool paused_ = false;
};

// Dropped tobrins mine the gate nearest the top first, for the length of its step.
class PrioritizeGateMiningActivity final : public TutorialActivity<PrioritizeGateMiningActivityData> {
public:
    PrioritizeGateMiningActivity(std::shared_ptr<const PrioritizeGateMiningActivityData> data,
                                 field::EntityDropService& drops);
    void Initialize() override;
    void Dispose() override;

private:
    field::EntityDropService& drops_;
};

// Holds back or frees the cannon's own barrels, or fires a barrel with a tobrin of level 2 or a
// dynamite of level 6; a shot restarts the cannon's countdown also when no cell is free for it.
class Tutorial9MysteryBarrelActivity final : public TutorialActivity<Tutorial9MysteryBarrelActivityData> {
public:
    Tutorial9MysteryBarrelActivity(std::shared_ptr<const Tutorial9MysteryBarrelActivityData> data,
                                   field::MysteryBarrelSpawner& spawner);
    void Initialize() override;

private:
    field::MysteryBarrelSpawner& spawner_;
};

}  // namespace tobrins::tutorial
