#include "field/view/ThreeStateEntityUiView.h"

#include <string>

#include "field/view/EntityUiView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tobrins::field::view {

std::unique_ptr<platform::engine::Behaviour> ThreeStateEntityUiView::Clone() const {
    return std::make_unique<ThreeStateEntityUiView>();
}

void ThreeStateEntityUiView::Build(platform::engine::GameObject& root) {
    EntityUiView::Build(root, true, false, true);
    BuildActivateButton(root);
    if (platform::engine::GameObject* button = root.FindChild(ActivateButtonPath)) {
        button->SetActive(false);
    }
    root.AddComponent<ThreeStateEntityUiView>();
}

platform::engine::GameObject& ThreeStateEntityUiView::SceneObject() const {
    return Owner();
}

void ThreeStateEntityUiView::SetLevel(std::int32_t level) {
    if (platform::engine::GameObject* label = Owner().FindChild(EntityUiView::LevelPath)) {
        if (auto* text = label->GetComponent<platform::ui::Text>()) {
            text->SetText(std::to_string(level));
        }
    }
}

void ThreeStateEntityUiView::ShowState(common::VisualState state) {
    state_ = state;
    if (auto* button = ActivateButton()) {
        button->Owner().SetActive(state == common::VisualState::ReadyForActivation);
    }
}

void ThreeStateEntityUiView::SetRemainingTimeVisible(bool isVisible) {
    if (platform::engine::GameObject* label = Owner().FindChild(EntityUiView::TimePath)) {
        label->SetActive(isVisible);
    }
}

}  // namespace tobrins::field::view
