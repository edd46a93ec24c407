/*
 * Builds the three stretched layers that hold the field's world UI and keeps pointers to them and
 * to two canvases. Build sets up the object tree once; a later clone copies the component and then
 * has its pointers redirected to the cloned objects.
 */
#include "field/view/WorldUIRoot.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::field::view {

std::unique_ptr<platform::engine::Behaviour> WorldUIRoot::Clone() const {
    return std::make_unique<WorldUIRoot>(*this);
}

// Clone copies the pointers as they are, so until this has run the copy still refers to the
// original's roots and canvases. A pointer member added later needs mapping here too.
void WorldUIRoot::OnCloned(const platform::engine::CloneMap& map) {
    staticRoot_ = map.Map(staticRoot_);
    dynamicRoot_ = map.Map(dynamicRoot_);
    adventureModeRoot_ = map.Map(adventureModeRoot_);
    for (auto& canvas : canvases_) {
        canvas = map.Map(canvas);
    }
}

WorldUIRoot& WorldUIRoot::Build(platform::engine::GameObject& object) {
    platform::engine::GameObject& staticRoot = object.CreateChild("StaticRoot");
    platform::ui::RectTransform::Of(staticRoot).StretchToParent();
    platform::engine::GameObject& dynamicRoot = object.CreateChild("DynamicRoot");
    platform::ui::RectTransform::Of(dynamicRoot).StretchToParent();
    platform::engine::GameObject& adventureModeRoot = object.CreateChild("AdventureModeRoot");
    platform::ui::RectTransform::Of(adventureModeRoot).StretchToParent();
    // The adventure layer starts hidden and, unlike the other two, gets no canvas or raycaster
    // here.
    adventureModeRoot.SetActive(false);
    auto& root = object.AddComponent<WorldUIRoot>();
    root.SetRoots(&staticRoot, &dynamicRoot);
    root.SetAdventureModeRoot(&adventureModeRoot);
    root.SetCanvases({&staticRoot.AddComponent<platform::ui::Canvas>(),
                      &dynamicRoot.AddComponent<platform::ui::Canvas>()});
    // A raycaster hits only the graphics of its own canvas: without these the overlays' buttons
    // (activate, level up) would never take a tap.
    staticRoot.AddComponent<platform::ui::GraphicRaycaster>();
    dynamicRoot.AddComponent<platform::ui::GraphicRaycaster>();
    return root;
}

}  // namespace tobrins::field::view
