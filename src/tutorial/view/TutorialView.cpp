/*
 * Assembles the tutorial layer and keeps its two child pointers right when the layer is cloned.
 */
#include "tutorial/view/TutorialView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/view/BlackHoleMultiple.h"

namespace tobrins::tutorial {

// The copy constructor is protected, so std::make_unique could not call it.
std::unique_ptr<platform::engine::Behaviour> TutorialView::Clone() const {
    return std::unique_ptr<TutorialView>(new TutorialView(*this));
}

// The copied pointers still name the source's children; mapping them moves the clone onto its own.
void TutorialView::OnCloned(const platform::engine::CloneMap& map) {
    itemsRoot_ = map.Map(itemsRoot_);
    blackHole_ = map.Map(blackHole_);
}

TutorialView& TutorialView::Build(platform::engine::GameObject& object) {
    platform::ui::RectTransform::Of(object);
    // The overlay is created before the items root, so that the later sibling, with its hands and
    // bubbles, is drawn over it.
    auto& blackHole = BlackHoleMultiple::Build(object.CreateChild("BlackHoleMultiple"));
    platform::engine::GameObject& itemsRoot = object.CreateChild("ItemsRoot");
    platform::ui::RectTransform::Of(itemsRoot).StretchToParent();
    return object.AddComponent<TutorialView>(&itemsRoot, &blackHole);
}

}  // namespace tobrins::tutorial
