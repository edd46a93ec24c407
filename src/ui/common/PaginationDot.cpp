/*
 * Lays an "On" and an "Off" image of the same size over each other and shows one of them at a
 * time. Build leaves the choice open, so SetIsActive has to follow before the dot means anything.
 */
#include "ui/common/PaginationDot.h"

#include "platform/ui/Image.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::common {

PaginationDot& PaginationDot::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {24.0f, 24.0f});
    parts::Child(root, "On", {0.0f, 0.0f}, {24.0f, 24.0f}).AddComponent<platform::ui::Image>();
    parts::Child(root, "Off", {0.0f, 0.0f}, {24.0f, 24.0f}).AddComponent<platform::ui::Image>();
    return root.AddComponent<PaginationDot>();
}

void PaginationDot::SetIsActive(bool isActive) {
    // Looked up by name on each call, so a copied dot needs no binding; a missing part is skipped.
    if (platform::engine::GameObject* on = Owner().FindChild("On")) {
        on->SetActive(isActive);
    }
    if (platform::engine::GameObject* off = Owner().FindChild("Off")) {
        off->SetActive(!isActive);
    }
}

}  // namespace tobrins::ui::common
