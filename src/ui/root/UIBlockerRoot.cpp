/*
 * Builds the touch catcher as a hidden full-screen child and keeps the pointer to it right across
 * cloning.
 */
#include "ui/root/UIBlockerRoot.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::ui {

std::unique_ptr<platform::engine::Behaviour> UIBlockerRoot::Clone() const {
    return std::make_unique<UIBlockerRoot>(*this);
}

// The copied pointer names the source's child until it has gone through the map.
void UIBlockerRoot::OnCloned(const platform::engine::CloneMap& map) {
    root_ = map.Map(root_);
}

UIBlockerRoot& UIBlockerRoot::Build(platform::engine::GameObject& object) {
    platform::engine::GameObject& root = object.CreateChild("Root");
    platform::ui::RectTransform::Of(root).StretchToParent();
    // Seen by the raycasts only: it takes every touch while it is up.
    root.AddComponent<platform::ui::Image>().SetColor(platform::ui::Color{0.0f, 0.0f, 0.0f, 0.0f});
    // Only the child is switched off; the object with the component keeps its own state, and
    // raising the blocker means activating this child.
    root.SetActive(false);
    auto& holder = object.AddComponent<UIBlockerRoot>();
    holder.root_ = &root;
    return holder;
}

}  // namespace tobrins::ui
