/*
 * Turns one pointer's press, drags and lift into a direction, moving a handle inside a base
 * rectangle to show it. A press is taken only while nothing is held; it stores the pointer's id,
 * shifts a floating base under the finger and calls MoveHandleTo, which drags call as well and
 * which sets direction and handle together. Lifting that pointer or hiding the stick ends in
 * Release, which undoes the press. Screen points are converted into a rectangle's local space
 * before use, so the base must be in its place before the handle is worked out.
 */
#include "platform/ui/Joystick.h"

#include <cmath>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace tobrins::platform::ui {

namespace {

// The anchor point of `rect` inside its parent, in the parent's local space (pivot at the origin).
std::optional<Vector2> AnchorPoint(const RectTransform& rect) {
    const RectTransform* parent = rect.ParentRect();
    if (parent == nullptr) {
        return std::nullopt;
    }
    const Rect area = parent->LocalRect();
    // Anchors that lie apart count as their midpoint: 0.25 and 0.75 give 0.5, which in a parent
    // area starting at -100 and 200 wide is local 0.
    const Vector2 anchor = (rect.AnchorMin() + rect.AnchorMax()) * 0.5f;
    return Vector2{area.x + area.width * anchor.x, area.y + area.height * anchor.y};
}

// Moves the rectangle's pivot onto a point of its parent's local space.
void PlaceAt(RectTransform& rect, Vector2 parentLocal) {
    if (const auto anchor = AnchorPoint(rect)) {
        // An anchored position is counted from the anchor, so the anchor's own place is taken off.
        // Without a parent rectangle nothing moves.
        rect.SetAnchoredPosition(parentLocal - *anchor);
    }
}

Vector2 Centre(const Rect& rect) {
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

}  // namespace

// Copies parts, settings and home but no press: held_ stays false in the copy even when the source
// is being held.
Joystick::Joystick(const Joystick& other)
    : UiBehaviour(other),
      base_(other.base_),
      handle_(other.handle_),
      radius_(other.radius_),
      floating_(other.floating_),
      baseHome_(other.baseHome_),
      homeKnown_(other.homeKnown_) {}

void Joystick::OnCloned(const engine::CloneMap& map) {
    UiBehaviour::OnCloned(map);
    base_.Remap(map);
    handle_.Remap(map);
}

void Joystick::SetParts(RectTransform* base, RectTransform* handle) {
    base_.Reset(base);
    handle_.Reset(handle);
    // The home belonged to the previous base, so the next press records it afresh.
    homeKnown_ = false;
    RefreshBasePoint();
    touchPoint_ = basePoint_;
}

float Joystick::Radius() const {
    // Zero means unset. A base 200 wide then gives 100, and the last resort of 1 keeps the
    // division in MoveHandleTo away from zero.
    if (radius_ > 0.0f) {
        return radius_;
    }
    const RectTransform* base = base_.Get();
    const float half = base != nullptr ? base->LocalRect().width * 0.5f : 0.0f;
    return half > 0.0f ? half : 1.0f;
}

void Joystick::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius <= 0.0f) {
        log::Logger::Warning("Joystick> radius {} refused", radius);
        return;
    }
    radius_ = radius;
}

bool Joystick::Visible() const {
    // Looks at the base object's own switch only; OnPointerDown asks separately whether the stick
    // itself is active and enabled.
    const RectTransform* base = base_.Get();
    return base != nullptr && base->Owner().ActiveSelf();
}

void Joystick::SetVisible(bool visible) {
    if (!visible) {
        // Letting go first puts handle and base back before they are hidden, so they reappear at
        // rest.
        Release();
    }
    if (RectTransform* base = base_.Get()) {
        base->Owner().SetActive(visible);
    }
}

void Joystick::RefreshBasePoint() {
    if (const RectTransform* base = base_.Get()) {
        basePoint_ = Centre(base->ScreenRect());
    }
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    RectTransform* base = base_.Get();
    if (held_ || base == nullptr || !Visible() || !IsActiveAndEnabled()) {
        return;
    }
    // Recorded before the first move of the base, then kept until SetParts; Release returns a
    // floating base here.
    if (!homeKnown_) {
        baseHome_ = base->AnchoredPosition();
        homeKnown_ = true;
    }
    held_ = true;
    pointerId_ = eventData.pointerId;
    if (floating_) {
        if (const RectTransform* parent = base->ParentRect()) {
            if (const auto local = parent->ScreenPointToLocal(eventData.position)) {
                // The base's centre, not its pivot, comes under the finger.
                const Rect own = base->LocalRect();
                // With the pivot in the lower-left corner of a 100 by 100 base the centre is (50,
                // 50), so a press at (300, 200) puts the pivot at (250, 150).
                PlaceAt(*base, *local - Centre(own));
            }
        }
    }
    // Must follow the move: both calls read the base's new place.
    RefreshBasePoint();
    MoveHandleTo(eventData.position);
    eventData.Use();
}

void Joystick::OnDrag(PointerEventData& eventData) {
    // A second finger has another id and cannot steer or release the stick.
    if (!held_ || eventData.pointerId != pointerId_) {
        return;
    }
    MoveHandleTo(eventData.position);
    eventData.Use();
}

void Joystick::OnPointerUp(PointerEventData& eventData) {
    if (!held_ || eventData.pointerId != pointerId_) {
        return;
    }
    Release();
}

void Joystick::MoveHandleTo(Vector2 screenPoint) {
    touchPoint_ = screenPoint;
    RectTransform* base = base_.Get();
    if (base == nullptr) {
        return;
    }
    const auto local = base->ScreenPointToLocal(screenPoint);
    if (!local) {
        direction_ = Vector2::Zero();
        return;
    }
    const Vector2 centre = Centre(base->LocalRect());
    Vector2 offset = *local - centre;
    const float radius = Radius();
    const float length = offset.Magnitude();
    // Only the length is cut, the angle stays. With radius 100, an offset of (300, 400) has length
    // 500, is scaled by 0.2 to (60, 80) and gives the direction (0.6, 0.8).
    if (length > radius) {
        offset = offset * (radius / length);
    }
    direction_ = offset / radius;
    if (RectTransform* handle = handle_.Get()) {
        // The handle is a child of the base, so a point in the base's local space is already in
        // the space PlaceAt expects.
        PlaceAt(*handle, centre + offset - Centre(handle->LocalRect()));
    }
}

void Joystick::Release() {
    // Cleared before the base is looked up, so the press ends even when there is no base left.
    held_ = false;
    direction_ = Vector2::Zero();
    RectTransform* base = base_.Get();
    if (base == nullptr) {
        return;
    }
    if (floating_ && homeKnown_) {
        base->SetAnchoredPosition(baseHome_);
    }
    if (RectTransform* handle = handle_.Get()) {
        PlaceAt(*handle, Centre(base->LocalRect()) - Centre(handle->LocalRect()));
    }
    RefreshBasePoint();
}

Joystick& Joystick::Create(engine::GameObject& area, const assets::Sprite& baseSprite,
                           const assets::Sprite& handleSprite, Vector2 baseSize, Vector2 handleSize) {
    RectTransform::Of(area);
    Image& touchArea = area.AddComponent<Image>();
    touchArea.SetColor({1.0f, 1.0f, 1.0f, 0.0f});

    engine::GameObject& baseObject = area.CreateChild("Base");
    RectTransform& base = RectTransform::Of(baseObject);
    base.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    base.SetPivot({0.5f, 0.5f});
    base.SetSizeDelta(baseSize);
    base.SetAnchoredPosition(Vector2::Zero());
    Image& baseImage = baseObject.AddComponent<Image>();
    baseImage.SetSprite(baseSprite);
    // Neither picture takes pointer hits; they are left to the transparent image on the area, the
    // object that carries the Joystick.
    baseImage.SetRaycastTarget(false);

    engine::GameObject& handleObject = baseObject.CreateChild("Handle");
    RectTransform& handle = RectTransform::Of(handleObject);
    handle.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    handle.SetPivot({0.5f, 0.5f});
    handle.SetSizeDelta(handleSize);
    handle.SetAnchoredPosition(Vector2::Zero());
    Image& handleImage = handleObject.AddComponent<Image>();
    handleImage.SetSprite(handleSprite);
    handleImage.SetRaycastTarget(false);

    Joystick& joystick = area.AddComponent<Joystick>();
    // Comes after the base is sized and placed, because SetParts reads its screen rectangle.
    joystick.SetParts(&base, &handle);
    return joystick;
}

}  // namespace tobrins::platform::ui
