/*
 * Scrolls a content rectangle behind a viewport by changing the content's anchored position. Edges
 * and overshoot are measured in the viewport's local space, while the anchored position lives in
 * the space of the content's parent, so ViewToContentScale converts between the two. Drag handlers
 * place the content from where the gesture began; LateUpdate then takes over after the release,
 * easing it back from beyond an edge or letting it coast on velocity_. Moves made here end in
 * Announce, and LateUpdate compares the bounds once a frame to catch changes made elsewhere.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/SmoothDamp.h"
#include "platform/log/Logger.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/PointerEventData.h"

namespace tobrins::platform::ui {

namespace {

// How far content pulled past an edge by `overStretching` actually goes: less and less the
// further it is pulled, never as far as the view is long.
float RubberDelta(float overStretching, float viewSize) {
    // The view size is a divisor below, so an empty view gives no stretch.
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // In a view of 100, a pull of 20 moves about 9.9 and a pull of 100 about 35.5; the result
    // nears 100 without reaching it.
    const float pulled = (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0.0f ? -pulled : pulled;
}

// Corners brought through a mirrored scale can arrive swapped, so they are sorted on both axes.
Rect Normalized(Vector2 a, Vector2 b) {
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

}  // namespace

// Copies the settings and references only. Velocity, the drag in progress, the announced bounds
// and changes_ are left at their defaults, so a clone starts at rest with its own stream of
// changes. A new setting must be added to this list, or clones lose it.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UiBehaviour(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movement_(other.movement_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_) {}

// The copied references come from the source object; remapping turns them to their counterparts in
// the clone.
void ScrollRect::OnCloned(const engine::CloneMap& map) {
    content_.Remap(map);
    viewport_.Remap(map);
}

// Without a set viewport the object's own rectangle serves, and Of adds a RectTransform if there
// is none, so even this const call can add a component.
RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* viewport = viewport_.Get()) {
        return *viewport;
    }
    return RectTransform::Of(Owner());
}

bool ScrollRect::Usable() const {
    return IsActiveAndEnabled() && content_.Get() != nullptr;
}

// Goes through screen space, so content and viewport need not be parent and child. These are the
// true bounds, without the widening CurrentBounds does, so Announce and LateUpdate also notice
// when short content changes size.
Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    if (content == nullptr) {
        return {};
    }
    const ScreenMapping view = Viewport().LocalToScreen();
    const Rect screen = content->ScreenRect();
    const auto min = view.Invert(screen.Min());
    const auto max = view.Invert(screen.Max());
    if (!min || !max) {
        return {};
    }
    return Normalized(*min, *max);
}

std::optional<ScrollRect::Bounds> ScrollRect::CurrentBounds() const {
    const RectTransform* content = content_.Get();
    if (content == nullptr) {
        return std::nullopt;
    }
    const ScreenMapping view = Viewport().LocalToScreen();
    // Checked before ContentBounds is called, because its empty rectangle for a collapsed view
    // could not be told from real bounds.
    if (view.scale.x == 0.0f || view.scale.y == 0.0f) {
        return std::nullopt;
    }
    Bounds bounds;
    bounds.view = Viewport().LocalRect();
    bounds.content = ContentBounds();
    // Content smaller than the view behaves as if it filled the view on its pivot's side, so
    // a short list stays where its pivot puts it instead of drifting between the edges.
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = bounds.view.Size()[axis] - bounds.content.Size()[axis];
        if (excess <= 0.0f) {
            continue;
        }
        Vector2 min = bounds.content.Min();
        Vector2 size = bounds.content.Size();
        // With a view from 0 to 100 and content from 60 to 100 with pivot 1, the excess is 60 and
        // the centre becomes 80 - 30 = 50, so the widened content covers 0 to 100 and counts as
        // lying at its edge.
        const float center = min[axis] + size[axis] * 0.5f - excess * (pivot[axis] - 0.5f);
        size[axis] = bounds.view.Size()[axis];
        min[axis] = center - size[axis] * 0.5f;
        bounds.content = {min.x, min.y, size.x, size.y};
    }
    return bounds;
}

// Factor from a distance in the view to one in anchored position: view scale 2 and parent scale 4
// give 0.5, so 10 units in the view are 5 for the content. A zero view scale would come out as
// zero here; callers that divide by the result also require CurrentBounds, which refuses such a
// view.
std::optional<Vector2> ScrollRect::ViewToContentScale() const {
    const RectTransform* content = content_.Get();
    if (content == nullptr) {
        return std::nullopt;
    }
    const Vector2 view = Viewport().LocalToScreen().scale;
    const engine::GameObject* parent = content->Owner().Parent();
    const Vector2 space = parent != nullptr ? RectTransform::LocalToScreenOf(*parent).scale : Vector2::One();
    if (space.x == 0.0f || space.y == 0.0f) {
        return std::nullopt;
    }
    return Vector2{view.x / space.x, view.y / space.y};
}

// How far, in view units, the content must shift after moving by delta to leave no gap at an edge.
// With a view from 0 to 100 and content from 0 to 300 moved by 20, a gap opens on the left and the
// offset is -20. CurrentBounds makes content at least as long as the view, so beyond rounding only
// one end of an axis can have a gap. Gaps within 0.001 count as none.
Vector2 ScrollRect::CalculateOffset(const Bounds& bounds, Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) {
        return offset;
    }
    const Vector2 min = bounds.content.Min() + delta;
    const Vector2 max = bounds.content.Max() + delta;
    if (horizontal_) {
        const float minOffset = bounds.view.XMin() - min.x;
        const float maxOffset = bounds.view.XMax() - max.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        const float minOffset = bounds.view.YMin() - min.y;
        const float maxOffset = bounds.view.YMax() - max.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

Vector2 ScrollRect::NormalizedPosition() const {
    const auto bounds = CurrentBounds();
    if (!bounds) {
        return Vector2::Zero();
    }
    Vector2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds->content.Size()[axis] - bounds->view.Size()[axis];
        if (hidden <= 0.0f) {
            position[axis] = std::clamp(content_.Get()->Pivot()[axis], 0.0f, 1.0f);
            continue;
        }
        // 0 shows the content's left or lower end, 1 the right or upper one. With 300 of content
        // starting at -50 in a view of 100 from 0, it is 50 / 200 = 0.25. Content pulled past an
        // edge still reports 0 or 1.
        position[axis] =
            std::clamp((bounds->view.Min()[axis] - bounds->content.Min()[axis]) / hidden, 0.0f, 1.0f);
    }
    return position;
}

// The second call measures the bounds afresh after the first has moved the content; if both axes
// move, subscribers hear of each.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

void ScrollRect::SetNormalizedAlong(int axis, float position) {
    // std::clamp lets NaN through, so it has to be caught before.
    if (std::isnan(position)) {
        log::Logger::Warning("UI> scroll view '{}' normalised position NaN refused", Owner().Name());
        return;
    }
    const auto bounds = CurrentBounds();
    const auto scale = ViewToContentScale();
    if (!bounds || !scale) {
        return;
    }
    const float hidden = bounds->content.Size()[axis] - bounds->view.Size()[axis];
    if (hidden <= 0.0f) {
        return;
    }
    const float target = std::clamp(position, 0.0f, 1.0f);
    // The wanted lower end of the content minus its present one: for view 0 to 100, content 300
    // long from -50 and target 1, it is 0 - 200 + 50 = -150.
    const float move = bounds->view.Min()[axis] - target * hidden - bounds->content.Min()[axis];
    Vector2 anchored = content_.Get()->AnchoredPosition();
    anchored[axis] += move * (*scale)[axis];
    if (std::abs(move) > 0.001f) {
        // Stops coasting, which would otherwise carry the content away from the place just set.
        velocity_[axis] = 0.0f;
        // Only this axis moves, whether or not the player may drag along it.
        content_.Get()->SetAnchoredPosition(anchored);
        Announce();
    }
}

// An axis that is switched off keeps its present value, and nothing is announced unless the
// content really moves.
void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const Vector2 current = content->AnchoredPosition();
    Vector2 next = current;
    if (horizontal_) {
        next.x = position.x;
    }
    if (vertical_) {
        next.y = position.y;
    }
    if (next != current) {
        content->SetAnchoredPosition(next);
        Announce();
    }
}

void ScrollRect::Announce() {
    // Stored before subscribers are told, so that a move one of them makes in answer still shows
    // up as a difference in LateUpdate.
    announcedBounds_ = ContentBounds();
    changes_.OnNext(NormalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        // Pressing stops coasting content even if no drag follows.
        velocity_ = Vector2::Zero();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !Usable()) {
        return;
    }
    const auto local = Viewport().ScreenPointToLocal(eventData.position);
    if (!local) {
        return;
    }
    // The two starts are in different spaces: the pointer's in the view, the content's as anchored
    // position.
    pointerStart_ = *local;
    contentStart_ = content_.Get()->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerButton::Left || !Usable()) {
        return;
    }
    const auto local = Viewport().ScreenPointToLocal(eventData.position);
    const auto bounds = CurrentBounds();
    const auto scale = ViewToContentScale();
    if (!local || !bounds || !scale) {
        return;
    }
    const Vector2 current = content_.Get()->AnchoredPosition();
    // Measured from the start of the drag rather than from the last event, so rounding and the
    // rubber effect do not pile up from move to move.
    Vector2 position = contentStart_ + Vector2::Scale(*local - pointerStart_, *scale);
    // The bounds hold for the content's present place, so the step from there, in view units, is
    // what the edge check needs.
    const Vector2 moveInView{(position.x - current.x) / scale->x, (position.y - current.y) / scale->y};
    const Vector2 offset = CalculateOffset(*bounds, moveInView);
    position += Vector2::Scale(offset, *scale);
    if (movement_ == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // Adding the offset has put the content exactly at the edge; this lets it out
                // again by the damped part. Pulled 20 too far in a view of 100, it ends about 9.9
                // beyond. Clamped movement stays at the edge.
                position[axis] -= RubberDelta(offset[axis], bounds->view.Size()[axis]) * (*scale)[axis];
            }
        }
    }
    SetContentPosition(position);
}

// Does not ask Usable, so a drag also ends on a view disabled meanwhile. velocity_ is kept for
// LateUpdate to coast on.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        dragging_ = false;
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const auto bounds = CurrentBounds();
    const auto scale = ViewToContentScale();
    if (!bounds || !scale) {
        return;
    }
    const auto dt = static_cast<float>(time::FrameClock::Current().UnscaledDeltaTime());
    const Vector2 offset = CalculateOffset(*bounds, Vector2::Zero());
    if (!dragging_ && dt > 0.0f && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
        const Vector2 current = content->AnchoredPosition();
        Vector2 position = current;
        const bool enabled[2] = {horizontal_, vertical_};
        for (int axis = 0; axis < 2; ++axis) {
            if (!enabled[axis]) {
                velocity_[axis] = 0.0f;
                continue;
            }
            if (movement_ == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // The target is the edge itself. Zeroing a speed below 1 does not end the return,
                // since the offset keeps this branch running until the gap is within 0.001.
                position[axis] = engine::SmoothDamp(
                    position[axis], position[axis] + offset[axis] * (*scale)[axis], speed, elasticity_, dt);
                velocity_[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the slowing independent of the frame rate: at a
                // rate of 0.25, a speed of 1000 is 500 after half a second, however many frames
                // that took.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::abs(velocity_[axis]) < 1.0f) {
                    velocity_[axis] = 0.0f;
                }
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movement_ == MovementType::Clamped) {
            const Vector2 moveInView{(position.x - current.x) / scale->x,
                                     (position.y - current.y) / scale->y};
            // Takes back whatever part of this frame's step went past an edge.
            position += Vector2::Scale(CalculateOffset(*bounds, moveInView), *scale);
        }
        SetContentPosition(position);
    }
    const Vector2 now = content->AnchoredPosition();
    if (dragging_ && inertia_ && dt > 0.0f && previousPosition_) {
        const Vector2 dragVelocity = (now - *previousPosition_) / dt;
        // Blends towards the content's measured speed, by a fifth in a 0.02 second frame and fully
        // from 0.1 seconds on. Holding the pointer still before the release lets the speed fade,
        // so the content is not thrown.
        velocity_ = Vector2::Lerp(velocity_, dragVelocity, std::min(dt * 10.0f, 1.0f));
    }
    // Kept up outside drags too, so the first frame of a drag measures one frame's movement.
    previousPosition_ = now;
    // Content resized or moved by someone else since the last announcement.
    const Rect seen = ContentBounds();
    // The first pass only records the bounds. Later, moves made through SetContentPosition have
    // already updated them, so they are not announced twice.
    if (!announcedBounds_) {
        announcedBounds_ = seen;
    } else if (!(*announcedBounds_ == seen)) {
        Announce();
    }
}

}  // namespace tobrins::platform::ui
