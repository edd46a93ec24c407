#pragma once

#include <memory>

#include <optional>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::ui {

// A window (the viewport, the scroll rect's own rectangle unless set) onto a larger content
// rectangle that the player drags along the enabled axes.
//
// The normalised position says where the view is along each axis: 0 with the content's left
// (bottom) edge at the viewport's, 1 with its right (top) edge at the viewport's; both are kept
// within 0..1. Content that fits in the viewport counts as scrolled to its pivot's side.
//
// Movement types: Unrestricted lets the content go anywhere; Clamped stops it at the edges;
// Elastic lets a drag pull past an edge with growing resistance and springs back afterwards
// (over about `elasticity` seconds). With inertia, released content glides on and slows by
// `decelerationRate` (the share of speed left after a second). Gliding and springing run in
// LateUpdate on unscaled time.
class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    // A copy starts at rest.
    ScrollRect(const ScrollRect& other);
    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<ScrollRect>(*this); }
    void OnCloned(const engine::CloneMap& map) override;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_.Reset(content); }
    // The scroll rect's own rectangle when none is set.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_.Reset(viewport); }

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }

    MovementType Movement() const { return movement_; }
    void SetMovement(MovementType movement) { movement_ = movement; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    // Canvas units per second of the content.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const;
    // Each component is kept within 0..1; NaN is refused with a warning. Stops the movement
    // along the axes it changes.
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }

    // The normalised position whenever the content moved (by a drag, a glide, a setter, or
    // someone else: those are noticed in LateUpdate).
    reactive::Observable<Vector2> OnValueChanged() const { return changes_.AsObservable(); }

    // The content's rectangle in the viewport's local space.
    Rect ContentBounds() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    struct Bounds {
        Rect view;
        // The content in the viewport's space, widened to the view where it is smaller.
        Rect content;
    };

    std::optional<Bounds> CurrentBounds() const;
    void SetNormalizedAlong(int axis, float position);
    // What must be added to a content move by delta to keep it within bounds.
    Vector2 CalculateOffset(const Bounds& bounds, Vector2 delta) const;
    // Content anchored-position units per viewport unit along each axis.
    std::optional<Vector2> ViewToContentScale() const;
    void SetContentPosition(Vector2 position);
    void Announce();
    bool Usable() const;

    ComponentRef<RectTransform> content_;
    ComponentRef<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    std::optional<Vector2> previousPosition_;
    std::optional<Rect> announcedBounds_;
    reactive::Subject<Vector2> changes_;
};

}  // namespace tobrins::platform::ui
