/*
 * Builds one tab of the rating window and reads it back through its named parts. Build creates the
 * children, and the methods look them up again by the same names at each call, so no pointers are
 * kept. Whether the tab is open is recorded by the active flag of the "Active" child and by no
 * field of the class.
 */
#include "ui/window/events/EventRatingTab.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::events {

// Places the tab at height 0; a caller that needs another height moves the tab's object
// afterwards.
EventRatingTab& EventRatingTab::Build(platform::engine::GameObject& parent, const char* name, float x) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {x, 0.0f}, {300.0f, 96.0f});
    platform::engine::GameObject& button =
        common::parts::Child(root, "Button", {0.0f, 0.0f}, {300.0f, 96.0f});
    button.AddComponent<platform::ui::Image>();
    button.AddComponent<platform::ui::Button>();
    common::parts::Child(root, "Active", {0.0f, 0.0f}, {300.0f, 96.0f}).AddComponent<platform::ui::Image>();
    common::parts::Child(root, "Inactive", {0.0f, 0.0f}, {300.0f, 96.0f}).AddComponent<platform::ui::Image>();
    return root.AddComponent<EventRatingTab>();
}

void EventRatingTab::SetActive(bool active) {
    if (platform::engine::GameObject* marker = Owner().FindChild("Active")) {
        marker->SetActive(active);
    }
}

// A tab without an "Active" marker counts as closed, and SetActive does nothing to it.
bool EventRatingTab::IsActive() const {
    const platform::engine::GameObject* marker = Owner().FindChild("Active");
    return marker != nullptr && marker->ActiveSelf();
}

platform::reactive::Observable<platform::reactive::Unit> EventRatingTab::ClickStream() const {
    const platform::engine::GameObject* object = Owner().FindChild("Button");
    const auto* button = object != nullptr ? object->GetComponent<platform::ui::Button>() : nullptr;
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

}  // namespace tobrins::ui::window::events
