/*
 * Turns the device's samples, or direct calls of Press, MoveTo and Release, into a list of touches
 * with a phase per frame. Samples wait in pending_ with their frame number until Roll applies them
 * in a later frame; direct calls change the list at once. Touches() and the methods that change
 * the list call Roll first, which ages the list at most once a frame, so Began or Ended lasts
 * until the first use in a later frame.
 */
#include "platform/input/TouchInput.h"

#include <algorithm>
#include <utility>

#include "platform/input/PointerDevice.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::input {
namespace {

// Returned by reference so that one slot serves for reading and writing; it owns nothing.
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
    // Another instance may have become current since, and that one must stay.
    if (CurrentTouches() == this) {
        CurrentTouches() = nullptr;
    }
}

const std::vector<Touch>& TouchInput::Touches() const {
    // Even a read may age the list. The reference is to the live list, so copy whatever must
    // outlast the frame.
    Roll();
    return touches_;
}

void TouchInput::Press(int fingerId, ui::Vector2 position) {
    Roll();
    ApplyPress(fingerId, position);
}

void TouchInput::MoveTo(int fingerId, ui::Vector2 position) {
    Roll();
    ApplyMove(fingerId, position);
}

void TouchInput::Release(int fingerId, ui::Vector2 position) {
    Roll();
    ApplyRelease(fingerId, position);
}

void TouchInput::CancelAll() {
    Roll();
    // What the device reported meanwhile is cut short too: no finger stays down after this.
    for (const Report& report : std::exchange(pending_, {})) {
        // The queue is already empty here; otherwise the next Roll would apply these again and
        // bring a canceled finger back.
        Apply(report.sample);
    }
    for (Touch& touch : touches_) {
        if (!IsOver(touch.phase)) {
            touch.phase = TouchPhase::Canceled;
        }
    }
}

void TouchInput::ApplyPress(int fingerId, ui::Vector2 position) const {
    // A finger pressed again in the frame it lifted starts over as a new touch at the end.
    std::erase_if(touches_, [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    touches_.push_back(Touch{fingerId, TouchPhase::Began, position});
}

void TouchInput::ApplyMove(int fingerId, ui::Vector2 position) const {
    Touch* touch = Find(fingerId);
    if (touch == nullptr || IsOver(touch->phase)) {
        return;
    }
    touch->position = position;
    // Began outlasts a move in the same frame, so the start is not missed: pressed at (0, 0) and
    // moved to (5, 0), the touch reads as Began at (5, 0).
    if (touch->phase != TouchPhase::Began) {
        touch->phase = TouchPhase::Moved;
    }
}

void TouchInput::ApplyRelease(int fingerId, ui::Vector2 position) const {
    Touch* touch = Find(fingerId);
    if (touch == nullptr || IsOver(touch->phase)) {
        return;
    }
    touch->position = position;
    // Replaces Began too: a press and release applied in one frame read as a single Ended touch.
    touch->phase = TouchPhase::Ended;
}

const TouchInput* TouchInput::Current() {
    return CurrentTouches();
}

void TouchInput::SetCurrent(const TouchInput* touches) {
    CurrentTouches() = touches;
}

void TouchInput::OnSample(const PointerSample& sample) {
    // The frame that reads next sees it: reading now first ends the view of the frame before.
    Roll();
    // Roll has already run for this frame, so a report made in frame 7 is seen from frame 8 at the
    // earliest.
    pending_.push_back(Report{sample, time::FrameClock::Current().FrameCount()});
}

void TouchInput::Apply(const PointerSample& sample) const {
    switch (sample.phase) {
        case PointerPhase::Down:
            ApplyPress(sample.pointerId, sample.position);
            break;
        case PointerPhase::Move:
            ApplyMove(sample.pointerId, sample.position);
            break;
        case PointerPhase::Up:
            ApplyRelease(sample.pointerId, sample.position);
            break;
    }
}

void TouchInput::Roll() const {
    const std::int64_t frame = time::FrameClock::Current().FrameCount();
    // A second reader in the same frame must find the same phases, not Began already turned
    // Stationary.
    if (frame == frame_) {
        return;
    }
    frame_ = frame;
    // Ends a frame's view: lifted touches go, and the rest count as unmoved until a report says
    // otherwise.
    const auto settle = [this] {
        std::erase_if(touches_, [](const Touch& touch) { return IsOver(touch.phase); });
        for (Touch& touch : touches_) {
            touch.phase = TouchPhase::Stationary;
        }
    };
    settle();
    // Reports older than the frame before this one were meant for frames that have passed.
    const std::vector<Report> reports = std::exchange(pending_, {});
    bool stale = false;
    for (const Report& report : reports) {
        // With a press reported in frame 7 and the list next used in frame 10, 7 < 9 makes it
        // stale: the touch shows up as Stationary, not Began.
        if (report.frame < frame - 1) {
            Apply(report.sample);
            stale = true;
        }
    }
    // A finger that went down and up within the passed frames drops out here unseen.
    if (stale) {
        settle();
    }
    for (const Report& report : reports) {
        if (report.frame >= frame - 1) {
            Apply(report.sample);
        }
    }
}

// The pointer leads into touches_ and holds only until a touch is added or removed. ApplyPress
// keeps finger ids unique, so the first match is the only one.
Touch* TouchInput::Find(int fingerId) const {
    const auto found = std::find_if(touches_.begin(), touches_.end(),
                                    [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return found != touches_.end() ? &*found : nullptr;
}

}  // namespace tobrins::platform::input
