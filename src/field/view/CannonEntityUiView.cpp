/*
 * Drives the cannon's overlay: Build assembles the parts on a root, and the setters find or toggle
 * them afterwards.
 */
#include "field/view/CannonEntityUiView.h"

#include <algorithm>

#include "field/view/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace tobrins::field::view {

std::unique_ptr<platform::engine::Behaviour> CannonEntityUiView::Clone() const {
    // The copy starts with state_ at Default; the shown state is not carried over.
    return std::make_unique<CannonEntityUiView>();
}

void CannonEntityUiView::Build(platform::engine::GameObject& root) {
    EntityUiView::Build(root, true, false, true);
    parts::Part(root, ProgressPath, {0.0f, -24.0f}, {80.0f, 10.0f}).AddComponent<platform::ui::Image>();
    root.AddComponent<CannonEntityUiView>();
}

void CannonEntityUiView::ShowState(common::VisualState state) {
    state_ = state;
    // The countdown shows only while the cannon counts down.
    SetRemainingTimeVisible(state == common::VisualState::Active);
}

void CannonEntityUiView::SetProgress(float progress) {
    if (platform::engine::GameObject* bar = Owner().FindChild(ProgressPath)) {
        if (auto* image = bar->GetComponent<platform::ui::Image>()) {
            // Out of range progress is cut to the ends, so 1.2 shows a full bar. Without the bar
            // or its image the call does nothing.
            image->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
        }
    }
}

}  // namespace tobrins::field::view
