#include "field/view/EntityUiView.h"

#include <string>

#include "field/view/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"

namespace tobrins::field::view {
namespace {

using platform::engine::GameObject;

void MakeLabel(GameObject& root, const char* path, platform::ui::Vector2 position, bool isShown) {
    GameObject& label = parts::Part(root, path, position, {80.0f, 28.0f});
    auto& text = label.AddComponent<platform::ui::Text>();
    text.SetFontSize(20.0f);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    // The label only shows: a press on it belongs to the entity under it, which the player drags.
    text.SetRaycastTarget(false);
    label.SetActive(isShown);
}

platform::ui::Text* TextAt(GameObject& root, const char* path) {
    GameObject* child = root.FindChild(path);
    return child != nullptr ? child->GetComponent<platform::ui::Text>() : nullptr;
}

}  // namespace

std::unique_ptr<platform::engine::Behaviour> EntityUiView::Clone() const {
    return std::make_unique<EntityUiView>();
}

void EntityUiView::Build(GameObject& root, bool withLevel, bool withAmount, bool withTime) {
    platform::ui::RectTransform::Of(root).SetSizeDelta({100.0f, 60.0f});
    if (withLevel) {
        // Under the entity's picture, which is about a cell across.
        MakeLabel(root, LevelPath, {0.0f, -30.0f}, true);
    }
    if (withAmount) {
        MakeLabel(root, AmountPath, {0.0f, 0.0f}, true);
    }
    if (withTime) {
        MakeLabel(root, TimePath, {0.0f, 24.0f}, false);
    }
}

void EntityUiView::Awake() {
    level_.Reset(TextAt(Owner(), LevelPath));
    amount_.Reset(TextAt(Owner(), AmountPath));
    time_.Reset(TextAt(Owner(), TimePath));
}

bool EntityUiView::IsDestroyed() const {
    return !IsAwake() || Owner().IsDestroyed();
}

platform::engine::GameObject& EntityUiView::SceneObject() const {
    return Owner();
}

void EntityUiView::SetLevel(std::int32_t level) {
    if (auto* text = level_.Get()) {
        text->SetText(std::to_string(level));
    }
}

void EntityUiView::SetResourceAmount(const std::string& readableAmount) {
    if (auto* text = amount_.Get()) {
        text->SetText(readableAmount);
    }
}

void EntityUiView::SetRemainingTime(const std::string& text) {
    if (auto* label = time_.Get()) {
        label->SetText(text);
    }
}

void EntityUiView::SetRemainingTimeVisible(bool isVisible) {
    if (auto* label = time_.Get()) {
        label->Owner().SetActive(isVisible);
    }
}

}  // namespace tobrins::field::view
