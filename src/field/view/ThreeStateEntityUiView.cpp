/*
 * Builds and drives an entity's overlay: level, remaining time, progress bar and activate button.
 * Build lays out the parts under the root. Later calls look up the texts and the bar by path each
 * time, and a missing part is skipped or returned as nullptr, while the button is held by the base
 * class from Awake on.
 */
#include "field/view/ThreeStateEntityUiView.h"

#include <string>

#include "field/view/EntityUiView.h"
#include "field/view/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tobrins::field::view {

// The copy starts in the default state and without a button; its own Awake finds the one under its
// own object.
std::unique_ptr<platform::engine::Behaviour> ThreeStateEntityUiView::Clone() const {
    return std::make_unique<ThreeStateEntityUiView>();
}

void ThreeStateEntityUiView::Build(platform::engine::GameObject& root) {
    EntityUiView::Build(root, true, false, true);
    auto& progress =
        parts::Part(root, ProgressPath, {0.0f, -44.0f}, {80.0f, 8.0f}).AddComponent<platform::ui::Image>();
    progress.SetType(platform::ui::ImageType::Filled);
    progress.SetFillMethod(platform::ui::FillMethod::Horizontal);
    progress.SetColor(platform::ui::Color{0.3f, 0.85f, 0.3f, 1.0f});
    BuildActivateButton(root);
    if (platform::engine::GameObject* button = root.FindChild(ActivateButtonPath)) {
        // Hidden to match the initial state_, since ShowState shows the button only for
        // ReadyForActivation.
        button->SetActive(false);
    }
    // Added last, when the button that its Awake looks up exists.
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
    // Stored even before Awake, when there is no button to switch yet.
    state_ = state;
    if (auto* button = ActivateButton()) {
        button->Owner().SetActive(state == common::VisualState::ReadyForActivation);
    }
}

platform::ui::Text* ThreeStateEntityUiView::RemainingTimeText(common::VisualState) const {
    platform::engine::GameObject* label = Owner().FindChild(EntityUiView::TimePath);
    return label != nullptr ? label->GetComponent<platform::ui::Text>() : nullptr;
}

platform::ui::Image* ThreeStateEntityUiView::RemainingTimeProgressBar(common::VisualState) const {
    platform::engine::GameObject* bar = Owner().FindChild(ProgressPath);
    return bar != nullptr ? bar->GetComponent<platform::ui::Image>() : nullptr;
}

// Switches only the label; the progress bar stays as it is.
void ThreeStateEntityUiView::SetRemainingTimeVisible(bool isVisible) {
    if (platform::engine::GameObject* label = Owner().FindChild(EntityUiView::TimePath)) {
        label->SetActive(isVisible);
    }
}

}  // namespace tobrins::field::view
