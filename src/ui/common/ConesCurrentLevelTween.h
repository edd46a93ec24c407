#pragma once

#include "platform/ui/Vector2.h"
#include "ui/common/OnShowTween.h"

namespace tobrins::platform::ui {
class RectTransform;
}

namespace tobrins::ui::common {

// Moves the cones' current-level marker from its start to its end position.
class ConesCurrentLevelTween : public OnShowTween {
public:
    static constexpr double Duration = 0.5;

    platform::ui::RectTransform* Rect = nullptr;
    platform::ui::Vector2 StartPosition;
    platform::ui::Vector2 EndPosition;

protected:
    platform::engine::tween::Tween Play() override;
};

}  // namespace tobrins::ui::common
