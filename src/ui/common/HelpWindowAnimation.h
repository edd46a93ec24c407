#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/Sequence.h"

namespace tobrins::platform::ui {
class RectTransform;
}

namespace tobrins::ui::common {

// The reveal of a help popup's pictures: every listed rectangle at scale 0, then after the start
// delay each in its order scaled to its target, with the animation delay after each. Hiding the
// view in the middle puts every rectangle at its final scale.
class HelpWindowAnimation : public platform::engine::Behaviour {
public:
    // Set in the view template.
    double StartDelay = 0.0;
    double AnimationDelay = 0.0;
    platform::engine::Vector3 TargetScale{1.0f, 1.0f, 1.0f};
    platform::engine::Vector3 RevertedTargetScale{-1.0f, 1.0f, 1.0f};
    double AnimationTime = 0.5;
    platform::engine::tween::Ease AnimationEase = platform::engine::tween::Ease::OutBack;

    void StartAnimation();
    bool IsAnimating() const;

protected:
    struct Step {
        platform::ui::RectTransform* rect = nullptr;
        bool reverted = false;
        bool intervalAfter = true;
    };
    // The rectangles that start at 0, and the steps of the reveal in their order.
    virtual std::vector<platform::ui::RectTransform*> Rectangles() const = 0;
    virtual std::vector<Step> Steps() const = 0;

    void OnDestroy() override;

private:
    platform::engine::tween::Sequence sequence_;
};

}  // namespace tobrins::ui::common
