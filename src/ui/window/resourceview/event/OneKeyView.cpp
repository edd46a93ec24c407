/*
 * Builds and switches one key slot, whose lit state is kept nowhere but in the active flag of its
 * "On" child.
 */
#include "ui/window/resourceview/event/OneKeyView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::resourceview::event {

OneKeyView& OneKeyView::Build(platform::engine::GameObject& root) {
    root.AddComponent<platform::ui::Image>();
    platform::engine::GameObject& on = common::parts::Child(root, "On", {0.0f, 0.0f}, {40.0f, 40.0f});
    on.AddComponent<platform::ui::Image>();
    // A new slot starts unlit.
    on.SetActive(false);
    return root.AddComponent<OneKeyView>();
}

void OneKeyView::SetState(bool isOn) {
    if (platform::engine::GameObject* on = Owner().FindChild("On")) {
        on->SetActive(isOn);
    }
}

// Reads the child's own flag, so a lit slot still counts as lit while its parent is hidden.
bool OneKeyView::IsOn() const {
    const platform::engine::GameObject* on = Owner().FindChild("On");
    return on != nullptr && on->ActiveSelf();
}

}  // namespace tobrins::ui::window::resourceview::event
