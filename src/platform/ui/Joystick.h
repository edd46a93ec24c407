#pragma once

#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::engine {
class CloneMap;
class GameObject;
}  // namespace tobrins::platform::engine

namespace tobrins::platform::ui {

// An on-screen stick: pressed inside its object's rectangle (which needs a graphic that takes
// pointer hits), its base comes to the press (when floating) and its handle follows the finger
// within the base's radius. Direction() points from the base's centre to the handle, at most 1
// long; released, the handle springs back, the direction is zero and the base returns home.
//
// Points are screen pixels (origin lower-left); the radius is in the canvas units the base is
// laid out in.
class Joystick final : public UiBehaviour,
                       public IPointerDownHandler,
                       public IDragHandler,
                       public IPointerUpHandler {
public:
    Joystick() = default;
    Joystick(const Joystick& other);

    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<Joystick>(*this); }
    void OnCloned(const engine::CloneMap& map) override;

    // The base (the ring) and the handle (the knob, a child of the base); the radius becomes
    // half the base's width unless set.
    void SetParts(RectTransform* base, RectTransform* handle);
    RectTransform* Base() const { return base_.Get(); }
    RectTransform* Handle() const { return handle_.Get(); }

    float Radius() const;
    // Refused (warning) unless finite and above zero.
    void SetRadius(float radius);
    bool Floating() const { return floating_; }
    void SetFloating(bool floating) { floating_ = floating; }

    Vector2 Direction() const { return direction_; }
    float Magnitude() const { return direction_.Magnitude(); }
    bool IsHeld() const { return held_; }
    // The centre of the base and the finger, as of the last press or drag.
    Vector2 BasePoint() const { return basePoint_; }
    Vector2 TouchPoint() const { return touchPoint_; }

    // A hidden stick shows nothing, takes no press and lets go of one in progress.
    bool Visible() const;
    void SetVisible(bool visible);

    // Lets go as if the finger were lifted.
    void Release();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    // A stick on `area` (stretched over it, see-through, taking the presses): a base of the
    // given size with its handle, both centred, drawn with the sprites.
    static Joystick& Create(engine::GameObject& area, const assets::Sprite& baseSprite,
                            const assets::Sprite& handleSprite, Vector2 baseSize, Vector2 handleSize);

private:
    // The pointer's place in the base's parent's local space; nothing when it cannot be mapped.
    void MoveHandleTo(Vector2 screenPoint);
    void RefreshBasePoint();

    ComponentRef<RectTransform> base_;
    ComponentRef<RectTransform> handle_;
    float radius_ = 0.0f;
    bool floating_ = true;
    bool held_ = false;
    int pointerId_ = 0;
    Vector2 baseHome_;
    bool homeKnown_ = false;
    Vector2 direction_;
    Vector2 basePoint_;
    Vector2 touchPoint_;
};

}  // namespace tobrins::platform::ui
