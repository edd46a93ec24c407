/*
 * Opens the tooltip's balloon at the position of a weakly held target, or of its own object when
 * the target has expired or was not set.
 */
#include "ui/tooltip/TooltipTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::tooltip {

std::unique_ptr<platform::engine::Behaviour> TooltipTransform::Clone() const {
    return std::unique_ptr<TooltipTransform>(new TooltipTransform(*this));
}

void TooltipTransform::OnCloned(const platform::engine::CloneMap& map) {
    target_ = platform::ui::RemapObject(target_, map);
}

void TooltipTransform::SetTarget(platform::engine::GameObject* target) {
    // Null clears the target, so later clicks fall back to the owner.
    target_ = target != nullptr ? target->Weak() : std::weak_ptr<platform::engine::GameObject>{};
}

void TooltipTransform::OnPointerClick(platform::ui::PointerEventData& eventData) {
    static_cast<void>(eventData);
    // Holds the target for the whole handler, since anchor is a plain reference to it.
    const std::shared_ptr<platform::engine::GameObject> target = target_.lock();
    const platform::engine::GameObject& anchor = target != nullptr ? *target : Owner();
    ShowTooltip(anchor.GetTransform().Position());
}

}  // namespace tobrins::ui::tooltip
