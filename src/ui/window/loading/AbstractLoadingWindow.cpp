/*
 * Builds the frame shared by loading windows, a background and a name label, and lets the window
 * change both later. BuildFrame creates the nodes, Awake binds them by name, and the two setters
 * work on the bound parts.
 */
#include "ui/window/loading/AbstractLoadingWindow.h"

#include <string>

#include "common/UILocale.h"
#include "events/EventTypeExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "ui/common/ScreenCanvas.h"

namespace tobrins::ui::window::loading {

namespace {

// Drawn plain: the first-load window shows before any sprite pack is loaded.
constexpr platform::ui::Color kLoadingBackgroundColor{0.09f, 0.07f, 0.06f, 1.0f};

}  // namespace

// The node names "Background" and "NameLabel" are the ones Awake looks up; rename them in both
// places.
void AbstractLoadingWindow::BuildFrame(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).StretchToParent();
    common::ScreenCanvas::Add(root);

    platform::engine::GameObject& background = root.CreateChild("Background");
    platform::ui::RectTransform::Of(background).StretchToParent();
    auto& image = background.AddComponent<platform::ui::Image>();
    image.SetColor(kLoadingBackgroundColor);
    image.SetRaycastTarget(false);

    platform::engine::GameObject& name = root.CreateChild("NameLabel");
    auto& nameRect = platform::ui::RectTransform::Of(name);
    // Both anchors are the same point, so the size below is absolute: 800 by 100, placed around
    // 70% of the parent's height.
    nameRect.SetAnchors({0.5f, 0.7f}, {0.5f, 0.7f});
    nameRect.SetSizeDelta({800.0f, 100.0f});
    auto& text = name.AddComponent<platform::ui::Text>();
    text.SetFontSize(56.0f);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    // The default caption, kept until SetNameTokenForEvent replaces the token.
    name.AddComponent<tobrins::common::UILocale>().Token = "event_Main";
}

void AbstractLoadingWindow::Awake() {
    const platform::engine::ViewBinder binder(Owner());
    nameLabel_.Reset(&binder.Component<tobrins::common::UILocale>("NameLabel"));
    backgroundImage_.Reset(&binder.Component<platform::ui::Image>("Background"));
}

void AbstractLoadingWindow::SetNameTokenForEvent(tobrins::common::EventType eventType) {
    // Before Awake has bound the label there is nothing to set, and the call is dropped.
    if (auto* label = nameLabel_.Get()) {
        label->SetNewToken(events::EventTypeExtension::GetEventNameKey(eventType));
    }
}

void AbstractLoadingWindow::SetBackgroundImage(const std::optional<platform::assets::Sprite>& sprite) {
    auto* image = backgroundImage_.Get();
    // No sprite leaves the present background as it is; it does not clear an earlier sprite.
    if (image == nullptr || !sprite.has_value()) {
        return;
    }
    image->SetSprite(sprite);
    // Opaque white takes the place of the dark fill colour, which is meant for the plain
    // background only.
    image->SetColor(platform::ui::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace tobrins::ui::window::loading
