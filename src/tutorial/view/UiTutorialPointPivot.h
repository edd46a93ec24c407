#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace tobrins::platform::ui {
class RectTransform;
}

namespace tobrins::tutorial {

// Placed on a UI object that a hand points at: the point of a rectangle to aim into, as
// fractions of its width and height from its lower-left corner.
class UiTutorialPointPivot : public platform::engine::Behaviour {
public:
    UiTutorialPointPivot() = default;
    UiTutorialPointPivot(platform::ui::RectTransform* targetRect, float x, float y)
        : targetRect_(targetRect), pivotX(x), pivotY(y) {}

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // The aim point in the UI's world space (screen pixels, origin lower-left, z 0). Without a
    // target rectangle the carrier's own rectangle is aimed into.
    platform::engine::Vector3 GetTutorialUIPoint() const;

    platform::ui::RectTransform* TargetRect() const { return targetRect_; }

private:
    platform::ui::RectTransform* targetRect_ = nullptr;

public:
    // Each kept within 0 to 1.
    float pivotX = 0.5f;
    float pivotY = 0.5f;

protected:
    UiTutorialPointPivot(const UiTutorialPointPivot& other)
        : Behaviour(other), targetRect_(other.targetRect_), pivotX(other.pivotX), pivotY(other.pivotY) {}
};

}  // namespace tobrins::tutorial
