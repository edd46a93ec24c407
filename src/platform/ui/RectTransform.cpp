/*
 * Works out where UI rectangles lie, from anchors, pivot, size and anchored position up to screen
 * pixels. Geometry is computed on demand: a read walks up the parents, lets a root canvas fit
 * itself to the screen, and applies the parent sizes on the way back down. Synchronize ties the
 * stored anchored position to the engine transform, and reads and setters go through it before
 * they touch that position. Setters that change the shape also mark the layout for rebuilding.
 * Screen queries build on one scale-and-offset mapping gathered from the object upwards.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/detail/TransformAccess.h"

namespace tobrins::platform::ui {

// Undoes Apply by taking off the offset before dividing: with offset 130 and scale 6, screen 142
// gives local 2.
std::optional<Vector2> ScreenMapping::Invert(const Vector2& screen) const {
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return std::nullopt;
    }
    return Vector2{(screen.x - offset.x) / scale.x, (screen.y - offset.y) / scale.y};
}

RectTransform& RectTransform::Of(engine::GameObject& object) {
    if (auto* existing = Find(object)) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Find(const engine::GameObject& object) {
    return object.GetComponent<RectTransform>();
}

Canvas* RectTransform::OwnRootCanvas() const {
    auto* canvas = Owner().GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsRootCanvas() ? canvas : nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    if (OwnRootCanvas() != nullptr) {
        return nullptr;
    }
    const engine::GameObject* parent = Owner().Parent();
    return parent != nullptr ? Find(*parent) : nullptr;
}

// Unlike ParentRect, this walk passes through objects that have no RectTransform.
Canvas* RectTransform::GetCanvas() const {
    for (const engine::GameObject* object = &Owner(); object != nullptr; object = object->Parent()) {
        if (auto* canvas = object->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* canvas = GetCanvas();
    return canvas != nullptr ? canvas->RootCanvas() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent != nullptr ? parent->LocalRect().Size() : Vector2::Zero();
}

// The canvas must fit itself before sizeDelta_ is read: a root canvas has a parent size of zero,
// so its size is sizeDelta_ alone. Elsewhere the span between the anchors is added: a 400 wide
// parent, anchors 0.25 and 0.75 and a sizeDelta of -20 give 180.
Rect RectTransform::LocalRect() const {
    if (Canvas* canvas = OwnRootCanvas()) {
        canvas->FitToScreen();
    }
    const Vector2 size = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::Synchronize() const {
    if (Canvas* canvas = OwnRootCanvas()) {
        canvas->FitToScreen();
        return;
    }
    const RectTransform* parent = ParentRect();
    SynchronizeUnder(parent != nullptr ? parent->LocalRect() : Rect{});
}

Rect RectTransform::SynchronizeUnder(const Rect& parentRect) const {
    // Along x, a parent from -200 to 200, anchors 0 and 1 and pivot 0.25 give anchor 0.25 and
    // reference -100; an anchored position of 10 then puts the pivot at -90.
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    // Where the pivot goes when the anchored position is zero, in the parent's local space.
    const Vector2 reference = parentRect.Min() + Vector2::Scale(parentRect.Size(), anchor);
    // The comparison has to come before the write below, which would wipe out an outside move.
    // With reference 40 and written_ 50, a tween that put the transform at 70 makes the anchored
    // position 30. A parent that changed size shifts only the reference, so the anchored position
    // stays and the transform follows.
    const Vector2 current = detail::LocalPosition(Owner());
    if (current != written_) {
        anchoredPosition_ = current - reference;
    }
    written_ = reference + anchoredPosition_;
    detail::SetLocalPosition(Owner(), written_);
    const Vector2 size = Vector2::Scale(parentRect.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchoredPosition() const {
    Synchronize();
    return anchoredPosition_;
}

Vector2 RectTransform::LocalPosition() const {
    Synchronize();
    return written_;
}

void RectTransform::GeometryChanged() {
    Synchronize();
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, anchorMax_);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(anchorMin_, anchor);
}

// Synchronizing first settles a pending outside move against the old anchors; after the change it
// would be measured from the new reference and give another anchored position.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Synchronize();
    if (min == anchorMin_ && max == anchorMax_) {
        return;
    }
    anchorMin_ = min;
    anchorMax_ = max;
    GeometryChanged();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Synchronize();
    if (pivot == pivot_) {
        return;
    }
    pivot_ = pivot;
    GeometryChanged();
}

// Without the first Synchronize, the second would find an outside move still pending and overwrite
// the new position with it. Moving changes no size, so the layout is not marked for rebuilding.
void RectTransform::SetAnchoredPosition(Vector2 position) {
    Synchronize();
    if (position == anchoredPosition_) {
        return;
    }
    anchoredPosition_ = position;
    Synchronize();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Synchronize();
    if (size == sizeDelta_) {
        return;
    }
    sizeDelta_ = size;
    GeometryChanged();
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

// The size shrinks by the change and the pivot moves by its share of it, which holds the
// upper-right corner still. With pivot 0.5, size 100 and position 0 the offsets are -50 and 50;
// setting -30 gives change 20, size 80 and position 10, so the offsets are -30 and 50. OffsetMin
// synchronizes, so it must run before the position is touched.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    const Vector2 size = sizeDelta_ - change;
    anchoredPosition_ += Vector2::Scale(change, Vector2::One() - pivot_);
    Synchronize();
    SetSizeDelta(size);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    const Vector2 size = sizeDelta_ + change;
    // Here the lower-left corner holds still, so the pivot moves by its own fraction of the
    // change.
    anchoredPosition_ += Vector2::Scale(change, pivot_);
    Synchronize();
    SetSizeDelta(size);
}

void RectTransform::StretchToParent(Vector2 offsetMin, Vector2 offsetMax) {
    SetAnchors(Vector2::Zero(), Vector2::One());
    SetOffsetMin(offsetMin);
    SetOffsetMax(offsetMax);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 delta = sizeDelta_;
    // Solves the formula in LocalRect for sizeDelta: size 300 in a 400 wide parent with anchors
    // 0.25 and 0.75 needs 300 - 200 = 100.
    delta[axis] = size - ParentSize()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = edge == RectEdge::Left || edge == RectEdge::Right ? 0 : 1;
    const bool fromEnd = edge == RectEdge::Right || edge == RectEdge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 min = anchorMin_;
    Vector2 max = anchorMax_;
    min[axis] = anchor;
    max[axis] = anchor;
    SetAnchors(min, max);

    Vector2 delta = sizeDelta_;
    delta[axis] = size;
    SetSizeDelta(delta);

    Vector2 position = AnchoredPosition();
    // The position is that of the pivot, not of the near edge. From the right with inset 10, size
    // 100 and pivot 0.5 it is -60, so the rectangle runs from -110 to -10 relative to the parent's
    // right edge.
    position[axis] = fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    SetAnchoredPosition(position);
}

ScreenMapping RectTransform::LocalToScreenOf(const engine::GameObject& object) {
    ScreenMapping mapping;
    for (const engine::GameObject* node = &object; node != nullptr; node = node->Parent()) {
        Vector2 position = detail::LocalPosition(*node);
        const RectTransform* rect = Find(*node);
        if (rect != nullptr) {
            // Reading through the RectTransform brings its transform up to date first; the raw
            // position may predate a change of the parent's size.
            position = rect->LocalPosition();
        }
        const Vector2 scale = detail::LocalScale(*node);
        // Applying this node after the ones below it: p -> position + scale * p.
        mapping.offset = position + Vector2::Scale(scale, mapping.offset);
        // A node at 10 with scale 2 under a parent at 100 with scale 3 ends with offset 130 and
        // scale 6.
        mapping.scale = Vector2::Scale(scale, mapping.scale);
        // A screen-space canvas sits on the screen whatever its parents are.
        if (rect != nullptr && rect->OwnRootCanvas() != nullptr) {
            break;
        }
    }
    return mapping;
}

ScreenMapping RectTransform::LocalToScreen() const {
    return LocalToScreenOf(Owner());
}

Rect RectTransform::ScreenRect() const {
    const ScreenMapping mapping = LocalToScreen();
    const Rect local = LocalRect();
    const Vector2 a = mapping.Apply(local.Min());
    const Vector2 b = mapping.Apply(local.Max());
    // A negative scale swaps the corners: local 0 to 100 at offset 50 and scale -1 lands on 50 and
    // -50, and sorting gives x -50, width 100.
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

Rect RectTransform::CanvasRect() const {
    const Rect screen = ScreenRect();
    const Canvas* root = RootCanvas();
    const float factor = root != nullptr ? root->ScaleFactor() : 1.0f;
    return {screen.x / factor, screen.y / factor, screen.width / factor, screen.height / factor};
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    const ScreenMapping mapping = LocalToScreen();
    const Rect local = LocalRect();
    return {mapping.Apply({local.XMin(), local.YMin()}), mapping.Apply({local.XMin(), local.YMax()}),
            mapping.Apply({local.XMax(), local.YMax()}), mapping.Apply({local.XMax(), local.YMin()})};
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 screenPoint) const {
    return LocalToScreen().Invert(screenPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    return ScreenRect().Contains(screenPoint);
}

}  // namespace tobrins::platform::ui
