#include "platform/input/TouchInput.h"

#include <algorithm>

#include "platform/input/PointerDevice.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::input {
namespace {

const TouchInput*& CurrentTouches() {
    static const TouchInput* current = nullptr;
    return current;
}

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

TouchInput::TouchInput(PointerDevice& device)
    : subscription_(device.Samples().Subscribe([this](const PointerSample& sample) { OnSample(sample); })) {}

TouchInput::~TouchInput() {
    subscription_.Dispose();
    if (CurrentTouches() == this) {
        CurrentTouches() = nullptr;
    }
}

const std::vector<Touch>& TouchInput::Touches() const {
    Roll();
    return touches_;
}

void TouchInput::Press(int fingerId, ui::Vector2 position) {
    Roll();
    // A finger pressed again in the frame it lifted starts over as a new touch at the end.
    std::erase_if(touches_, [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    touches_.push_back(Touch{fingerId, TouchPhase::Began, position});
}

void TouchInput::MoveTo(int fingerId, ui::Vector2 position) {
    Roll();
    Touch* touch = Find(fingerId);
    if (touch == nullptr || IsOver(touch->phase)) {
        return;
    }
    touch->position = position;
    if (touch->phase != TouchPhase::Began) {
        touch->phase = TouchPhase::Moved;
    }
}

void TouchInput::Release(int fingerId, ui::Vector2 position) {
    Roll();
    Touch* touch = Find(fingerId);
    if (touch == nullptr || IsOver(touch->phase)) {
        return;
    }
    touch->position = position;
    touch->phase = TouchPhase::Ended;
}

void TouchInput::CancelAll() {
    Roll();
    for (Touch& touch : touches_) {
        if (!IsOver(touch.phase)) {
            touch.phase = TouchPhase::Canceled;
        }
    }
}

const TouchInput* TouchInput::Current() {
    return CurrentTouches();
}

void TouchInput::SetCurrent(const TouchInput* touches) {
    CurrentTouches() = touches;
}

void TouchInput::OnSample(const PointerSample& sample) {
    // A device reports between frames (a window's events come in before the frame begins): what it
    // reports counts for the frame that comes next, whose readers see a finger lifted since the
    // last frame as ended.
    RollTo(time::FrameClock::Current().FrameCount() + 1);
    switch (sample.phase) {
        case PointerPhase::Down:
            Press(sample.pointerId, sample.position);
            break;
        case PointerPhase::Move:
            MoveTo(sample.pointerId, sample.position);
            break;
        case PointerPhase::Up:
            Release(sample.pointerId, sample.position);
            break;
    }
}

void TouchInput::Roll() const {
    RollTo(time::FrameClock::Current().FrameCount());
}

void TouchInput::RollTo(std::int64_t frame) const {
    // Already at that frame, or at the next one by a device's report before it began.
    if (frame == frame_ || frame + 1 == frame_) {
        return;
    }
    frame_ = frame;
    std::erase_if(touches_, [](const Touch& touch) { return IsOver(touch.phase); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
    }
}

Touch* TouchInput::Find(int fingerId) {
    const auto found = std::find_if(touches_.begin(), touches_.end(),
                                    [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return found != touches_.end() ? &*found : nullptr;
}

}  // namespace tobrins::platform::input
