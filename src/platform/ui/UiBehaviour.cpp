/*
 * Decides whether a component takes part right now, from its own switch and the state of its
 * object.
 */
#include "platform/ui/UiBehaviour.h"

#include "platform/engine/GameObject.h"

namespace tobrins::platform::ui {

void UiBehaviour::SetEnabled(bool enabled) {
    // Setting the same value again returns early, so OnEnabledChanged runs only on a real change.
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    OnEnabledChanged();
}

bool UiBehaviour::IsActiveAndEnabled() const {
    return enabled_ && IsLive(Owner());
}

bool IsLive(const engine::GameObject& object) {
    return object.ActiveInHierarchy() && !object.IsDestroyed();
}

bool IsLive(const engine::Behaviour& component) {
    if (const auto* ui = dynamic_cast<const UiBehaviour*>(&component)) {
        return ui->IsActiveAndEnabled();
    }
    return IsLive(component.Owner());
}

}  // namespace tobrins::platform::ui
