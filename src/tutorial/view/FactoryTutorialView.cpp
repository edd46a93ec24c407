/*
 * Sets up a full-screen object with one stretched child and a component that points to that child,
 * and keeps the pointer right when the object is cloned.
 */
#include "tutorial/view/FactoryTutorialView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::tutorial {

std::unique_ptr<platform::engine::Behaviour> FactoryTutorialView::Clone() const {
    return std::unique_ptr<FactoryTutorialView>(new FactoryTutorialView(*this));
}

void FactoryTutorialView::OnCloned(const platform::engine::CloneMap& map) {
    // The copy constructor leaves this pointing at the source's child; the map turns it into the
    // clone's.
    factoryTutorialRoot_ = map.Map(factoryTutorialRoot_);
}

FactoryTutorialView& FactoryTutorialView::Build(platform::engine::GameObject& object) {
    platform::ui::RectTransform::Of(object).StretchToParent();
    platform::engine::GameObject& root = object.CreateChild("FactoryTutorialRoot");
    platform::ui::RectTransform::Of(root).StretchToParent();
    return object.AddComponent<FactoryTutorialView>(&root);
}

}  // namespace tobrins::tutorial
