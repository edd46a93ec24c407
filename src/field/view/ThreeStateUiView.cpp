/*
 * Builds an overlay's activate button and exposes its clicks. BuildActivateButton creates the
 * child under the same path that Awake later looks up, so the two must change together.
 */
#include "field/view/ThreeStateUiView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::field::view {

void ThreeStateUiView::BuildActivateButton(platform::engine::GameObject& root) {
    platform::engine::GameObject& button = root.CreateChild(std::string(ActivateButtonPath));
    platform::ui::RectTransform::Of(button).SetSizeDelta({160.0f, 60.0f});
    // The image comes first because the button takes a pointer to it as its target graphic.
    auto& background = button.AddComponent<platform::ui::Image>();
    button.AddComponent<platform::ui::Button>().SetTargetGraphic(&background);
}

// An overlay that has not woken counts as destroyed, and its owner is then not asked.
bool ThreeStateUiView::IsDestroyed() const {
    return !IsAwake() || Owner().IsDestroyed();
}

// With no button held, as before Awake, the caller gets a default-constructed observable and needs
// no null check.
platform::reactive::Observable<platform::reactive::Unit> ThreeStateUiView::ActivateButtonClicks() const {
    const platform::ui::Button* button = activateButton_.Get();
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

void ThreeStateUiView::Awake() {
    const platform::engine::ViewBinder binder(Owner());
    activateButton_.Reset(&binder.Component<platform::ui::Button>(ActivateButtonPath));
}

}  // namespace tobrins::field::view
