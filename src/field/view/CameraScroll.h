#pragma once

#include <optional>

#include "common/IInitializable.h"
#include "field/view/IInputEvents.h"
#include "field/view/MovementType.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/IDisposable.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::time {
class FrameClock;
}

namespace tobrins::field::view {

class CameraRectInfo;
class CameraService;

// Lets the player drag the mine up and down: a vertical scroll view whose content is the camera
// rectangle and whose window is the visible part of the level. It moves nothing itself; it keeps a
// content position in level units and announces the normalised vertical offset, 0 at the content's
// bottom and 1 at its top, which the camera controller turns into the camera's target. Pulled past
// an edge the content stretches less and less and springs back; let go in motion it glides on and
// slows down.
class CameraScroll final : public common::IInitializable<>, public platform::reactive::IDisposable {
public:
    static constexpr int CameraErrorMaxCount = 15;
    static constexpr float kElasticity = 0.1f;
    static constexpr float kDecelerationRate = 0.135f;

    // The clock gives each frame's real elapsed time; null means FrameClock::Current() at each tick.
    CameraScroll(IInputEvents& inputEvents, CameraService& cameraService, const CameraRectInfo& cameraRect,
                 const platform::time::FrameClock* clock = nullptr);
    ~CameraScroll() override;
    CameraScroll(const CameraScroll&) = delete;
    CameraScroll& operator=(const CameraScroll&) = delete;

    void OnInitializePotentialDrag(const platform::ui::PointerEventData& data);
    void OnBeginDrag(const platform::ui::PointerEventData& data);
    void OnEndDrag(const platform::ui::PointerEventData& data);
    void OnDrag(const platform::ui::PointerEventData& data);

    void Initialize() override;
    void Dispose() override;

    // Once a frame: the glide, the spring back and the announcement of a changed offset. A failing
    // step is reported, a limited number of times per scene, and never stops the frame.
    void Tick();

    float VerticalNormalizedOffset();
    void SetVerticalNormalizedOffset(float offset);
    platform::reactive::Event<float>& OffsetChanged() { return offsetChanged_; }

    void StopMovement() { velocity_ = {}; }
    bool IsActive() const { return isActive_; }
    void SetIsActive(bool isActive) { isActive_ = isActive; }

    bool IsDragging() const { return dragging_; }
    platform::ui::Vector2 Velocity() const { return velocity_; }
    platform::ui::Vector2 ContentPosition() const { return contentPosition_; }
    // In window coordinates, as of the last refresh.
    const platform::ui::Rect& ContentBounds() const { return contentBounds_; }
    const platform::ui::Rect& ViewBounds() const { return viewBounds_; }

    // The correction that brings content moved by delta back within the window; public for tests of
    // the edge rules.
    static platform::ui::Vector2 InternalCalculateOffset(const platform::ui::Rect& window,
                                                         const platform::ui::Rect& content, bool horizontal,
                                                         bool vertical, MovementType movementType,
                                                         platform::ui::Vector2 delta);
    // How far content pulled past an edge by overStretching actually goes, for a window of viewSize.
    static float RubberDelta(float overStretching, float viewSize);

private:
    void UpdateBounds();
    float NormalizedOffset() const;
    void LateUpdate();
    void SetContentAnchoredPosition(platform::ui::Vector2 position);
    // The finger in level units from the visible rectangle's corner; nothing when it misses the level.
    std::optional<platform::ui::Vector2> LocalCursor(platform::ui::Vector2 screenPosition) const;
    static bool IsPrimary(const platform::ui::PointerEventData& data);
    void AnnounceOffset();

    using Token = IInputEvents::PointerEvent::Token;

    IInputEvents& inputEvents_;
    CameraService& cameraService_;
    const CameraRectInfo& cameraRect_;
    const platform::time::FrameClock* clock_;
    int cameraErrorSendCount_ = 0;
    bool isHorizontal_ = false;
    bool isVertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = kElasticity;
    bool inertia_ = true;
    float decelerationRate_ = kDecelerationRate;
    bool dragging_ = false;
    platform::ui::Rect contentBounds_;
    platform::ui::Rect viewBounds_;
    platform::ui::Rect prevContentBounds_;
    platform::ui::Rect prevViewBounds_;
    platform::ui::Vector2 pointerStartLocalCursor_;
    platform::ui::Vector2 contentStartPosition_;
    platform::ui::Vector2 velocity_;
    platform::ui::Vector2 prevPosition_;
    platform::ui::Vector2 contentPosition_;
    platform::reactive::Event<float> offsetChanged_;
    bool isActive_ = true;
    Token tokens_[4] = {};
};

}  // namespace tobrins::field::view
