/*
 * Keeps a content position in level units and moves it by dragging, gliding, springing back or a
 * written offset. Pointer events set the drag state; Tick then does the per-frame motion,
 * estimates the velocity with which a released drag glides on, and announces the offset when
 * position or bounds have changed. The window and content bounds are a snapshot, so UpdateBounds
 * has to run before they are read and after contentPosition_ changes.
 */
#include "field/view/CameraScroll.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "common/ExceptionExtensions.h"
#include "field/view/CameraRectInfo.h"
#include "field/view/CameraService.h"
#include "platform/engine/SmoothDamp.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/PointerEventData.h"

namespace tobrins::field::view {

namespace ui = platform::ui;

namespace {

constexpr float kEdgeTolerance = 0.001f;
// Compared with squared lengths: 1e-10 stands for a length of 0.00001.
constexpr float kStill = 1e-10f;
constexpr float kOffsetWriteTolerance = 0.01f;
// Level units per second. Without this floor a glide, which shrinks by a factor, would creep on.
constexpr float kRestSpeed = 1.0f;

}  // namespace

CameraScroll::CameraScroll(IInputEvents& inputEvents, CameraService& cameraService,
                           const CameraRectInfo& cameraRect, const platform::time::FrameClock* clock)
    : inputEvents_(inputEvents), cameraService_(cameraService), cameraRect_(cameraRect), clock_(clock) {}

CameraScroll::~CameraScroll() = default;

void CameraScroll::Initialize() {
    tokens_[0] = inputEvents_.InitializePotentialDrag().Add(
        [this](const ui::PointerEventData& data) { OnInitializePotentialDrag(data); });
    tokens_[1] =
        inputEvents_.BeginDrag().Add([this](const ui::PointerEventData& data) { OnBeginDrag(data); });
    tokens_[2] = inputEvents_.EndDrag().Add([this](const ui::PointerEventData& data) { OnEndDrag(data); });
    tokens_[3] = inputEvents_.Drag().Add([this](const ui::PointerEventData& data) { OnDrag(data); });
}

void CameraScroll::Dispose() {
    inputEvents_.InitializePotentialDrag().Remove(tokens_[0]);
    inputEvents_.BeginDrag().Remove(tokens_[1]);
    inputEvents_.EndDrag().Remove(tokens_[2]);
    inputEvents_.Drag().Remove(tokens_[3]);
    // No end event arrives after the removal, so an open drag is closed here.
    dragging_ = false;
    velocity_ = {};
}

bool CameraScroll::IsPrimary(const ui::PointerEventData& data) {
    return data.button == ui::PointerButton::Left;
}

std::optional<ui::Vector2> CameraScroll::LocalCursor(ui::Vector2 screenPosition) const {
    const auto point = cameraService_.ProjectScreenPointOnLevelPlane(screenPosition);
    if (!point.has_value()) {
        return std::nullopt;
    }
    // Measured from the visible corner, so that the camera's own travel during a drag does not
    // count as movement of the finger. The level plane's z serves as y.
    const ui::Rect& visible = cameraService_.VisibleRect();
    return ui::Vector2{point->x - visible.XMin(), point->z - visible.YMin()};
}

void CameraScroll::OnInitializePotentialDrag(const ui::PointerEventData& data) {
    if (IsPrimary(data)) {
        velocity_ = {};
    }
}

void CameraScroll::OnBeginDrag(const ui::PointerEventData& data) {
    if (!IsPrimary(data) || !isActive_) {
        return;
    }
    // A press that misses the level starts no drag, and OnDrag then ignores what follows.
    const auto cursor = LocalCursor(data.position);
    if (!cursor.has_value()) {
        return;
    }
    UpdateBounds();
    pointerStartLocalCursor_ = *cursor;
    contentStartPosition_ = contentPosition_;
    dragging_ = true;
}

void CameraScroll::OnDrag(const ui::PointerEventData& data) {
    if (!dragging_ || !IsPrimary(data) || !isActive_) {
        return;
    }
    const auto cursor = LocalCursor(data.position);
    if (!cursor.has_value()) {
        return;
    }
    UpdateBounds();
    // Counted from where the drag began, not from the last event, so the resistance at an edge
    // does not build up from event to event.
    ui::Vector2 position = contentStartPosition_ + (*cursor - pointerStartLocalCursor_);
    const ui::Vector2 offset = InternalCalculateOffset(
        viewBounds_, contentBounds_, isHorizontal_, isVertical_, movementType_, position - contentPosition_);
    // Puts the content exactly on the edge; the elastic branch then lets it back out by the
    // weakened amount.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0.0f) {
            position.x -= RubberDelta(offset.x, viewBounds_.width);
        }
        if (offset.y != 0.0f) {
            position.y -= RubberDelta(offset.y, viewBounds_.height);
        }
    }
    SetContentAnchoredPosition(position);
}

void CameraScroll::OnEndDrag(const ui::PointerEventData& data) {
    if (IsPrimary(data)) {
        dragging_ = false;
    }
}

void CameraScroll::Tick() {
    try {
        LateUpdate();
    } catch (...) {
        // A lasting fault would otherwise be reported each frame.
        if (cameraErrorSendCount_ < CameraErrorMaxCount) {
            ++cameraErrorSendCount_;
            common::ExceptionExtensions::LogTobrinsException(std::current_exception(),
                                                             "CameraScroll> Error updating camera.");
        }
    }
}

void CameraScroll::LateUpdate() {
    UpdateBounds();
    const platform::time::FrameClock& clock =
        clock_ != nullptr ? *clock_ : platform::time::FrameClock::Current();
    const auto deltaTime = static_cast<float>(clock.UnscaledDeltaTime());
    const ui::Vector2 offset =
        InternalCalculateOffset(viewBounds_, contentBounds_, isHorizontal_, isVertical_, movementType_, {});
    // A frame without elapsed time moves nothing, and would divide by zero in the velocity below.
    if (deltaTime > 0.0f) {
        if (!dragging_ && (offset.SqrMagnitude() >= kStill || velocity_.SqrMagnitude() >= kStill)) {
            ui::Vector2 position = contentPosition_;
            for (int axis = 0; axis < 2; ++axis) {
                // Past an edge the spring takes over from the glide, starting from its velocity,
                // which SmoothDamp updates through speed.
                if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = velocity_[axis];
                    position[axis] = platform::engine::SmoothDamp(contentPosition_[axis],
                                                                  contentPosition_[axis] + offset[axis],
                                                                  speed, elasticity_, deltaTime);
                    if (std::abs(speed) < kRestSpeed) {
                        speed = 0.0f;
                    }
                    velocity_[axis] = speed;
                } else if (inertia_) {
                    // The power makes the slowdown independent of the frame rate: at the default
                    // rate a velocity of 100 is 13.5 after one second, in however many frames.
                    velocity_[axis] *= std::pow(decelerationRate_, deltaTime);
                    if (std::abs(velocity_[axis]) < kRestSpeed) {
                        velocity_[axis] = 0.0f;
                    }
                    position[axis] += velocity_[axis] * deltaTime;
                } else {
                    velocity_[axis] = 0.0f;
                }
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            const ui::Vector2 newVelocity = (contentPosition_ - prevPosition_) / deltaTime;
            // Blends toward the newest speed by ten times the frame time: 0.02 seconds goes 20
            // percent of the way, 0.1 or more replaces it. A finger held still thus lets the
            // velocity fade before release.
            velocity_ += (newVelocity - velocity_) * std::min(deltaTime * 10.0f, 1.0f);
        }
    }
    if (viewBounds_ == prevViewBounds_ && contentBounds_ == prevContentBounds_ &&
        (contentPosition_ - prevPosition_).SqrMagnitude() < kStill) {
        return;
    }
    AnnounceOffset();
    prevPosition_ = contentPosition_;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void CameraScroll::AnnounceOffset() {
    if (offsetChanged_.Empty()) {
        return;
    }
    UpdateBounds();
    offsetChanged_.Invoke(NormalizedOffset());
}

float CameraScroll::VerticalNormalizedOffset() {
    UpdateBounds();
    return NormalizedOffset();
}

void CameraScroll::SetVerticalNormalizedOffset(float offset) {
    UpdateBounds();
    // NormalizedOffset solved for the position: with a view of 20 at y -20, content of 100 and
    // offset 0.4, y is -10 - 40 = -50. The offset is not clamped; elastic movement springs one out
    // of range back in later ticks.
    const float y = viewBounds_.y + viewBounds_.height * 0.5f - contentBounds_.height * offset;
    // A real change ends drag and glide, which would otherwise overwrite it at the next event or
    // tick. A smaller one leaves them alone but is announced all the same.
    if (std::abs(contentPosition_.y - y) > kOffsetWriteTolerance) {
        contentPosition_.y = y;
        dragging_ = false;
        velocity_ = {};
        UpdateBounds();
    }
    AnnounceOffset();
}

float CameraScroll::NormalizedOffset() const {
    if (contentBounds_.height == 0.0f) {
        return 0.0f;
    }
    return (viewBounds_.y + viewBounds_.height * 0.5f - contentBounds_.y) / contentBounds_.height;
}

void CameraScroll::UpdateBounds() {
    const ui::Rect& visible = cameraService_.VisibleRect();
    const ui::Rect camera = cameraRect_.CameraRect();
    // The window's top is y 0 and its bottom -visible.height. The content is at least as large as
    // the window, so on each axis it can leave a gap at one side at most.
    viewBounds_ = {(camera.width - visible.width) * 0.5f, -visible.height, visible.width, visible.height};
    contentBounds_ = {contentPosition_.x, contentPosition_.y, std::max(visible.width, camera.width),
                      std::max(visible.height, camera.height)};
}

void CameraScroll::SetContentAnchoredPosition(ui::Vector2 position) {
    if (!isHorizontal_) {
        position.x = contentPosition_.x;
    }
    if (!isVertical_) {
        position.y = contentPosition_.y;
    }
    if ((position - contentPosition_).SqrMagnitude() < kStill) {
        return;
    }
    contentPosition_ = position;
    UpdateBounds();
}

ui::Vector2 CameraScroll::InternalCalculateOffset(const ui::Rect& window, const ui::Rect& content,
                                                  bool horizontal, bool vertical, MovementType movementType,
                                                  ui::Vector2 delta) {
    ui::Vector2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    if (horizontal) {
        const float toMin = window.XMin() - (content.XMin() + delta.x);
        const float toMax = window.XMax() - (content.XMax() + delta.x);
        if (toMin < -kEdgeTolerance) {
            offset.x = toMin;
        } else if (toMax > kEdgeTolerance) {
            offset.x = toMax;
        }
    }
    if (vertical) {
        // With a window from -20 to 0, content from -10 to 90 leaves a gap of 10 below and gets
        // -10; content from -110 to -10 leaves it above and gets 10.
        const float toMax = window.YMax() - (content.YMax() + delta.y);
        const float toMin = window.YMin() - (content.YMin() + delta.y);
        if (toMax > kEdgeTolerance) {
            offset.y = toMax;
        } else if (toMin < -kEdgeTolerance) {
            offset.y = toMin;
        }
    }
    return offset;
}

float CameraScroll::RubberDelta(float overStretching, float viewSize) {
    const float stretch = std::abs(overStretching);
    // k grows in step with the stretch up to 3, then more and more slowly, and stays at 3.025 from
    // 8 on.
    const float u = std::min(stretch / 3.0f, 1.0f);
    const float t = std::clamp((stretch - 3.0f) / 5.0f, 0.0f, 1.0f);
    const float k = 1.65f * u + 2.75f * (t - t * t * t + t * t * t * t / 2.0f);
    // Equals k * viewSize / (k + viewSize): a pull of 8 in a window of 20 moves the content about
    // 2.63.
    const float result = (1.0f - 1.0f / (k / viewSize + 1.0f)) * viewSize;
    return overStretching >= 0.0f ? result : -result;
}

}  // namespace tobrins::field::view
