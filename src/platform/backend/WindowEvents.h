#pragma once

#include <functional>

namespace tobrins::platform::backend {

// What the window tells the application besides input. Each may be empty.
struct WindowEvents {
    // True when the window gains input focus, false when it loses it.
    std::function<void(bool)> focus;
    // True when the window is minimised (the game goes to the background), false when it is back.
    std::function<void(bool)> pause;
};

}  // namespace tobrins::platform::backend
