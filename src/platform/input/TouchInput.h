#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/PointerDevice.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as the current frame sees it.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    ui::Vector2 position;

    friend bool operator==(const Touch&, const Touch&) = default;
};

// The raw touches of the frame, in the order the fingers went down, with the fingers that are
// still down and did not move as stationary. A finger lifted in the last frame is gone in this
// one. Frames are counted by the current frame clock.
//
// A device reports between frames (the window's events are pumped before the frame clock moves
// on): what it reported is what the next frame sees, so a tap reported before frame N ends in
// frame N. Reports for a frame that nobody read are not shown late: a later frame sees only where
// they left the fingers. Press, MoveTo and Release (tests) count for the frame they are called in.
class TouchInput {
public:
    // Follows the device's reports until destroyed; the device outlives it.
    explicit TouchInput(PointerDevice& device);
    // Only fed by Press, MoveTo and Release (tests).
    TouchInput() = default;
    ~TouchInput();
    TouchInput(const TouchInput&) = delete;
    TouchInput& operator=(const TouchInput&) = delete;

    const std::vector<Touch>& Touches() const;

    void Press(int fingerId, ui::Vector2 position);
    void MoveTo(int fingerId, ui::Vector2 position);
    void Release(int fingerId, ui::Vector2 position);
    // Every finger down ends without a release (the app lost focus).
    void CancelAll();

    // The touches the game reads; none until one is set (a run without a window has none).
    static const TouchInput* Current();
    static void SetCurrent(const TouchInput* touches);

private:
    void OnSample(const PointerSample& sample);
    // A new frame forgets the touches that ended and takes the device's reports made since.
    void Roll() const;
    void Apply(const PointerSample& sample) const;
    void ApplyPress(int fingerId, ui::Vector2 position) const;
    void ApplyMove(int fingerId, ui::Vector2 position) const;
    void ApplyRelease(int fingerId, ui::Vector2 position) const;
    Touch* Find(int fingerId) const;

    mutable std::vector<Touch> touches_;
    struct Report {
        PointerSample sample;
        // The frame count when it came.
        std::int64_t frame = 0;
    };
    // The device's reports not yet seen by a frame, in their order.
    mutable std::vector<Report> pending_;
    mutable std::int64_t frame_ = -1;
    reactive::Disposable subscription_;
};

}  // namespace tobrins::platform::input
