#pragma once

#include "ui/common/OnShowTween.h"

namespace tobrins::platform::ui {
class RectTransform;
}

namespace tobrins::ui::common {

// Scales its rectangle from the start scale to the end scale after a delay, with a back overshoot.
class ScaleOnShow : public OnShowTween {
public:
    platform::ui::RectTransform* Rect = nullptr;
    float StartScale = 0.0f;
    float EndScale = 1.0f;
    float Time = 0.3f;
    float Delay = 0.0f;

protected:
    platform::engine::tween::Tween Play() override;
};

}  // namespace tobrins::ui::common
