/*
 * Fits a root canvas to the screen and then pushes positions down its tree once a frame. The fit
 * divides the screen's pixels by the scale factor to get the size in canvas units, writes the
 * rectangle and the engine transform, and asks for a new layout when that size changed. Nested
 * canvases fit nothing themselves: they climb the parent chain for the scale factor and, unless
 * they override it, the sorting order. The climb is repeated on each query, so moving a canvas in
 * the tree takes effect at once.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/detail/TransformAccess.h"

namespace tobrins::platform::ui {

// Below the root canvas every canvas has a parent canvas, so no node of the tree is a root of its
// own: each is placed in its parent's rectangle, and a node without a rectangle gives its children
// none (as RectTransform::ParentRect does).
void Canvas::SynchronizeSubtree(engine::GameObject& object, const Rect& parentRect) {
    const auto* rect = RectTransform::Find(object);
    const Rect own = rect != nullptr ? rect->SynchronizeUnder(parentRect) : Rect{};
    for (engine::GameObject* child : object.Children()) {
        SynchronizeSubtree(*child, own);
    }
}

Canvas::Canvas(device::DeviceInfo* device) : device_(device) {}

// fitting_ and fittedSize_ keep their defaults, so the copy's first fit as a root sees a changed
// size and requests its own layout.
Canvas::Canvas(const Canvas& other)
    : UiBehaviour(other),
      device_(other.device_),
      mode_(other.mode_),
      planeDistance_(other.planeDistance_),
      sortingOrder_(other.sortingOrder_),
      overrideSorting_(other.overrideSorting_),
      scaleFactor_(other.scaleFactor_) {}

device::DeviceInfo& Canvas::Device() const {
    return device_ != nullptr ? *device_ : device::DeviceInfo::Current();
}

Canvas* Canvas::ParentCanvas() const {
    // Starts at the parent, so a canvas never finds itself. Disabled canvases count too, which
    // means disabling an outer canvas does not turn a nested one into a root.
    for (const engine::GameObject* object = Owner().Parent(); object != nullptr; object = object->Parent()) {
        if (auto* canvas = object->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = canvas->ParentCanvas()) {
        canvas = parent;
    }
    return canvas;
}

const Canvas* Canvas::RootCanvas() const {
    return const_cast<Canvas*>(this)->RootCanvas();
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* canvas = this;
    // The override flag is tested before climbing, so an overriding canvas answers for itself. The
    // climb otherwise ends at the root, whose order counts whatever its flag says.
    while (!canvas->overrideSorting_) {
        const Canvas* parent = canvas->ParentCanvas();
        if (parent == nullptr) {
            break;
        }
        canvas = parent;
    }
    return *canvas;
}

int Canvas::EffectiveSortingOrder() const {
    return SortingCanvas().sortingOrder_;
}

const CanvasScaler* Canvas::Scaler() const {
    const auto* scaler = Owner().GetComponent<CanvasScaler>();
    return scaler != nullptr && scaler->Enabled() ? scaler : nullptr;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    // Only the root's scaler is asked, so one on a nested canvas has no influence here.
    if (const CanvasScaler* scaler = root->Scaler()) {
        const float factor = scaler->ScaleFactorFor(root->ScreenSize());
        // Size and FitToScreen divide by this result, so a zero, negative or non-finite factor
        // becomes 1.
        return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
    }
    return root->scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    if (!std::isfinite(factor) || factor <= 0.0f) {
        log::Logger::Warning("UI> canvas '{}' scale factor {} refused, keeping {}", Owner().Name(), factor,
                             scaleFactor_);
        return;
    }
    scaleFactor_ = factor;
}

float Canvas::ReferencePixelsPerUnit() const {
    const CanvasScaler* scaler = RootCanvas()->Scaler();
    return scaler != nullptr ? scaler->ReferencePixelsPerUnit() : 100.0f;
}

device::ScreenSize Canvas::ScreenSize() const {
    return Device().Screen();
}

Vector2 Canvas::Size() const {
    const device::ScreenSize screen = ScreenSize();
    const float factor = ScaleFactor();
    return {static_cast<float>(screen.width) / factor, static_cast<float>(screen.height) / factor};
}

void Canvas::FitToScreen() {
    // fitting_ makes a call that arrives while the rectangle is being written return at once
    // instead of recursing.
    if (fitting_ || !IsRootCanvas()) {
        return;
    }
    fitting_ = true;
    RectTransform& rect = RectTransform::Of(Owner());
    const device::ScreenSize screen = ScreenSize();
    const float factor = ScaleFactor();
    const Vector2 size{static_cast<float>(screen.width) / factor, static_cast<float>(screen.height) / factor};
    // With both anchors on one point, sizeDelta_ is the full size. A 1920x1080 screen at factor 2
    // gives a size of 960x540 units, centred at pixel (960, 540) with scale 2.
    rect.anchorMin_ = Vector2::Zero();
    rect.anchorMax_ = Vector2::Zero();
    rect.pivot_ = Vector2{0.5f, 0.5f};
    rect.sizeDelta_ = size;
    rect.anchoredPosition_ =
        Vector2{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f};
    rect.written_ = rect.anchoredPosition_;
    detail::SetLocalPosition(Owner(), rect.written_);
    detail::SetLocalScale(Owner(), Vector2{factor, factor});
    // The initial (-1, -1) matches no real screen, so the first fit marks the layout. Going from
    // 1920x1080 at factor 2 to 960x540 at factor 1 keeps the size in units and marks nothing; only
    // position and scale change.
    if (size != fittedSize_) {
        // The whole tree measures against the canvas: a new screen size lays it out again.
        fittedSize_ = size;
        LayoutRebuilder::MarkLayoutForRebuild(rect);
    }
    fitting_ = false;
}

void Canvas::Awake() {
    RectTransform::Of(Owner());
    FitToScreen();
}

void Canvas::LateUpdate() {
    // The root's walk already reaches nested canvases, so walking from them as well would repeat
    // the work.
    if (!IsRootCanvas()) {
        return;
    }
    // The fit must come first, because the children are placed in the rectangle it writes.
    FitToScreen();
    const Rect rect = RectTransform::Of(Owner()).LocalRect();
    for (engine::GameObject* child : Owner().Children()) {
        SynchronizeSubtree(*child, rect);
    }
}

}  // namespace tobrins::platform::ui
