#pragma once

#include <memory>

#include <array>
#include <optional>

#include "platform/ui/Rect.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::platform::ui {

class Canvas;

// How a point of an object's local space lands on the screen: screen = offset + scale * local.
// Screen points are pixels with the origin at the lower-left corner.
struct ScreenMapping {
    Vector2 scale = Vector2::One();
    Vector2 offset = Vector2::Zero();

    Vector2 Apply(const Vector2& local) const { return offset + Vector2::Scale(scale, local); }
    // Nothing when a scale is zero: a collapsed object has no local point for a screen point.
    std::optional<Vector2> Invert(const Vector2& screen) const;
};

enum class RectEdge { Left, Right, Top, Bottom };

// The rectangle of a UI object, placed in its parent's rectangle by anchors:
// - anchorMin and anchorMax are fractions of the parent's rectangle; equal anchors pin a
//   point, apart ones stretch the rectangle with the parent;
// - sizeDelta is what the rectangle adds to the distance between its anchors;
// - pivot is the fraction of the rectangle that sits at the anchored position, and the point
//   scaling and the local space are centred on;
// - anchoredPosition moves the pivot away from the anchor point (the anchors' point at the
//   pivot's fractions).
// The parent's rectangle is that of the parent object's RectTransform; an object whose parent
// has none (and the root canvas, which the canvas places itself) measures against an empty
// rectangle at the origin.
//
// The object's engine transform follows: its local x, y is the pivot's place in the parent's
// local space, kept up to date whenever geometry is read. Someone else moving the transform (a
// tween of the local position) is taken over as a new anchored position. Local scale applies;
// rotation is ignored, the toolkit's geometry is unrotated.
class RectTransform : public UiBehaviour {
public:
    std::unique_ptr<engine::Behaviour> Clone() const override {
        return std::make_unique<RectTransform>(*this);
    }
    // The object's RectTransform, added when it has none.
    static RectTransform& Of(engine::GameObject& object);
    static RectTransform* Find(const engine::GameObject& object);

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 size);

    // The lower-left and upper-right corners relative to the anchors (offsetMin is from the
    // lower-left anchor, offsetMax from the upper-right one). Setting one keeps the other.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    // Stretches over the whole parent, inset by the given offsets (all zero: fills it).
    void StretchToParent(Vector2 offsetMin = Vector2::Zero(), Vector2 offsetMax = Vector2::Zero());

    // Gives the rectangle this size along an axis (0 x, 1 y), keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Pins the rectangle to one edge of the parent at a distance from it, with a size along
    // that axis; the anchors of that axis move to the edge.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The rectangle in its own local space: the pivot is the origin.
    Rect LocalRect() const;
    // The pivot's place in the parent's local space (what the engine transform holds).
    Vector2 LocalPosition() const;

    // The parent object's RectTransform, or nullptr (also for a root canvas).
    RectTransform* ParentRect() const;
    // The nearest canvas on this object or above it, and the outermost one.
    Canvas* GetCanvas() const;
    Canvas* RootCanvas() const;

    // From this object's local space to the screen, through every parent up to the root canvas.
    ScreenMapping LocalToScreen() const;
    // In screen pixels, origin at the lower-left corner (a mirrored scale still gives a positive size).
    Rect ScreenRect() const;
    // In the root canvas's units, origin at the canvas's lower-left corner: the screen rectangle
    // divided by the canvas's scale factor. Outside a canvas it equals the screen rectangle.
    Rect CanvasRect() const;
    // Lower-left, upper-left, upper-right, lower-right, in screen space (which is the world
    // space of a screen-space canvas).
    std::array<Vector2, 4> WorldCorners() const;

    // The local point (pivot at the origin) under a screen point; nothing when collapsed.
    std::optional<Vector2> ScreenPointToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The mapping for any object: a RectTransform's placement, else the engine transform's.
    static ScreenMapping LocalToScreenOf(const engine::GameObject& object);

private:
    friend class Canvas;

    Vector2 ParentSize() const;
    // Takes over an outside move of the transform, then writes the pivot's place to it.
    void Synchronize() const;
    // The same for a rectangle under a parent whose local rectangle the caller knows (the canvas
    // places its tree from the top down, instead of every node walking up to the canvas again);
    // gives this rectangle's own local rectangle.
    Rect SynchronizeUnder(const Rect& parentRect) const;
    Canvas* OwnRootCanvas() const;
    void GeometryChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{};
    // What was last written to the transform, to tell an outside move from our own.
    mutable Vector2 written_{};
};

}  // namespace tobrins::platform::ui
