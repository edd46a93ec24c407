#pragma once

#include <cstdint>
#include <vector>

#include "platform/reactive/Disposable.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::input {

class PointerDevice;
struct PointerSample;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as the current frame sees it.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    ui::Vector2 position;

    friend bool operator==(const Touch&, const Touch&) = default;
};

// The raw touches of the frame, in the order the fingers went down: what a pointer device
// reported since the frame began, with the fingers that are still down and did not move as
// stationary. A finger lifted in the last frame is gone in this one. Frames are counted by the
// current frame clock; a device's reports between two frames count for the next one.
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
    void Roll() const;
    void RollTo(std::int64_t frame) const;
    Touch* Find(int fingerId);

    mutable std::vector<Touch> touches_;
    mutable std::int64_t frame_ = -1;
    reactive::Disposable subscription_;
};

}  // namespace tobrins::platform::input
