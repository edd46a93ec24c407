#pragma once

#include <cstdint>

namespace tobrins::platform::input {
class TouchInput;
}

namespace tobrins::tutorial {

// The touch count the UI event system processes. In a frame in which a finger lifts, the touches
// listed after it are left out, so a second finger cannot press through a tutorial step that the
// first one just finished.
class GameInputOverride {
public:
    // Reads TouchInput::Current() (no touches without one), or the given touches, which outlive it.
    GameInputOverride() = default;
    explicit GameInputOverride(const platform::input::TouchInput& touches) : touches_(&touches) {}

    // Counted once per frame: the touches up to and including the first that ended or was
    // cancelled, or all of them when none did.
    int TouchCount();

private:
    const platform::input::TouchInput* touches_ = nullptr;
    std::int32_t lastFrame_ = -1;
    int touchCount_ = 0;
};

}  // namespace tobrins::tutorial
