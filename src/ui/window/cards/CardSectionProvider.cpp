/*
 * Builds one card section as a 680 by 600 rectangle holding a three-column grid, and gives later
 * callers access to both. Build makes the parts and Awake finds them again by path, so the names
 * "Root" and "Root/Grid" must agree in the two.
 */
#include "ui/window/cards/CardSectionProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::window::cards {

void CardSectionProvider::Build(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).SetSizeDelta({680.0f, 600.0f});
    platform::engine::GameObject& section =
        portrait::parts::Part(root, "Root", {0.0f, 0.0f}, {680.0f, 600.0f});
    platform::engine::GameObject& grid =
        portrait::parts::Part(section, "Grid", {0.0f, 0.0f}, {680.0f, 600.0f});
    auto& layout = grid.AddComponent<platform::ui::GridLayoutGroup>();
    // Three 200-wide cells with two gaps of 20 take 640 of the 680 width.
    layout.SetCellSize({200.0f, 260.0f});
    layout.SetSpacing({20.0f, 20.0f});
    layout.SetConstraint(platform::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(3);
    root.AddComponent<CardSectionProvider>();
}

void CardSectionProvider::Awake() {
    const platform::engine::ViewBinder binder(Owner());
    root_ = binder.Child("Root").Weak();
    grid_.Reset(&binder.Component<platform::ui::GridLayoutGroup>("Root/Grid"));
}

// Null before Awake has run and once the object is destroyed, so callers must check it.
platform::ui::RectTransform* CardSectionProvider::Root() const {
    const auto root = root_.lock();
    return root != nullptr && !root->IsDestroyed() ? &platform::ui::RectTransform::Of(*root) : nullptr;
}

CardSectionProvider& CardSectionProvider::SetActive(bool isActive) {
    Owner().SetActive(isActive);
    return *this;
}

}  // namespace tobrins::ui::window::cards
