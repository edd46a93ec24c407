#pragma once

#include <memory>

#include "ui/tooltip/Tooltip.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::tooltip {

// A tooltip on an icon: the balloon points at the target object (the tooltip's own object
// when no target is given).
class TooltipTransform : public Tooltip {
public:
    TooltipTransform() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetTarget(platform::engine::GameObject* target);

    void OnPointerClick(platform::ui::PointerEventData& eventData) override;

private:
    TooltipTransform(const TooltipTransform& other) = default;

    std::weak_ptr<platform::engine::GameObject> target_;
};

}  // namespace tobrins::ui::tooltip
