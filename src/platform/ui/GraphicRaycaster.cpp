/*
 * Collects the graphics under a screen point by walking the object tree of the target's root
 * canvas, parents before children. Raycast checks that the component and its canvas are usable,
 * then a Walker descends from the root, handing each child its own copy of the state gathered
 * above it, so siblings do not affect one another. Objects that pass the canvas and group filters
 * go to TryHit, which appends at most one result for each. The raycasters also keep themselves in
 * one shared list, which All exposes.
 */
#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::platform::ui {

namespace {

// A function-local static is built on the first call, so a raycaster constructed during static
// initialization already finds the list ready.
std::vector<GraphicRaycaster*>& Registry() {
    static std::vector<GraphicRaycaster*> raycasters;
    return raycasters;
}

struct WalkState {
    const Canvas* canvas = nullptr;
    bool blocks = true;
    std::optional<Rect> clip;
};

class Walker {
public:
    Walker(GraphicRaycaster& module, const Canvas& target, Vector2 point, std::vector<RaycastResult>& results)
        : module_(module), target_(target), point_(point), results_(results) {}

    void Visit(engine::GameObject& object, WalkState state) {
        if (!IsLive(object)) {
            return;
        }
        // Counted for each live object reached, hit or not. Raycasters under one root walk the
        // same tree from the top, so their depths can be compared.
        const int depth = depth_++;
        if (const auto* canvas = object.GetComponent<Canvas>()) {
            if (!canvas->Enabled()) {
                return;
            }
            state.canvas = canvas;
        }
        if (const auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->Enabled()) {
            // A group that ignores its parents starts afresh: with blocks false above it and
            // BlocksRaycasts true, (true || false) && true makes its subtree hittable again.
            state.blocks = (group->IgnoreParentGroups() || state.blocks) && group->BlocksRaycasts();
        }
        const RectTransform* rect = RectTransform::Find(object);
        if (const auto* mask = object.GetComponent<RectMask>();
            mask != nullptr && mask->Enabled() && rect != nullptr) {
            const Rect area = rect->ScreenRect();
            // Nested masks narrow the area step by step. This runs before the hit test below, so a
            // mask also clips the graphic on its own object.
            state.clip = state.clip ? state.clip->Intersect(area) : area;
        }
        // Objects under a nested canvas fail this comparison but are still walked, which keeps the
        // depth count in step.
        if (state.canvas == &target_ && state.blocks && rect != nullptr) {
            TryHit(object, *rect, state, depth);
        }
        // Index loop: the child list is not ours to hold on to across calls into components.
        for (std::size_t i = 0; i < object.Children().size(); ++i) {
            Visit(*object.Children()[i], state);
        }
    }

private:
    void TryHit(engine::GameObject& object, const RectTransform& rect, const WalkState& state, int depth) {
        auto* graphic = object.GetComponent<Graphic>();
        if (graphic == nullptr || !graphic->Enabled() || !graphic->RaycastTarget()) {
            return;
        }
        if (state.clip && !state.clip->Contains(point_)) {
            return;
        }
        // The graphic's own test comes last, so it is asked only about points inside both the clip
        // and the rectangle.
        if (!rect.ScreenRect().Contains(point_) || !graphic->IsRaycastLocationValid(point_)) {
            return;
        }
        RaycastResult hit;
        hit.gameObject = &object;
        hit.graphic = graphic;
        hit.module = &module_;
        hit.canvas = const_cast<Canvas*>(&target_);
        hit.screenPosition = point_;
        hit.sortingOrder = target_.EffectiveSortingOrder();
        hit.rootOrder = target_.RootCanvas()->Owner().CreationIndex();
        hit.depth = depth;
        results_.push_back(hit);
    }

    GraphicRaycaster& module_;
    const Canvas& target_;
    Vector2 point_;
    std::vector<RaycastResult>& results_;
    int depth_ = 0;
};

}  // namespace

GraphicRaycaster::GraphicRaycaster() {
    Registry().push_back(this);
}

GraphicRaycaster::GraphicRaycaster(const GraphicRaycaster& other) : UiBehaviour(other) {
    Registry().push_back(this);
}

GraphicRaycaster::~GraphicRaycaster() {
    auto& raycasters = Registry();
    // Keeps the remaining raycasters in creation order. Code looping over All must not create or
    // destroy raycasters meanwhile, since both change this vector.
    raycasters.erase(std::remove(raycasters.begin(), raycasters.end(), this), raycasters.end());
}

const std::vector<GraphicRaycaster*>& GraphicRaycaster::All() {
    return Registry();
}

Canvas* GraphicRaycaster::GetCanvas() const {
    return Owner().GetComponent<Canvas>();
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    const Canvas* canvas = GetCanvas();
    if (canvas == nullptr || !IsActiveAndEnabled() || !canvas->IsActiveAndEnabled()) {
        return;
    }
    // The walk starts at the root so groups, masks and disabled canvases above a nested canvas
    // count, and depths compare across the root's nested canvases.
    Canvas* root = const_cast<Canvas*>(canvas)->RootCanvas();
    Walker walker(*this, *canvas, screenPoint, results);
    WalkState start;
    start.canvas = root;
    walker.Visit(root->Owner(), start);
}

}  // namespace tobrins::platform::ui
