#pragma once

#include "field/view/CameraScroll.h"
#include "tutorial/nodes/activities/ITutorialFieldInput.h"

namespace tobrins::tutorial {

// The field camera's scroll as the tutorial's scroll block switches it.
class TutorialCameraScrollSwitch final : public ITutorialCameraScroll {
public:
    explicit TutorialCameraScrollSwitch(field::view::CameraScroll& scroll) : scroll_(scroll) {}

    bool IsActive() const override { return scroll_.IsActive(); }
    void SetActive(bool active) override { scroll_.SetIsActive(active); }
    void StopMovement() override { scroll_.StopMovement(); }

private:
    field::view::CameraScroll& scroll_;
};

}  // namespace tobrins::tutorial
