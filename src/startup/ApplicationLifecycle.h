#pragma once

#include "platform/reactive/Event.h"

namespace tobrins::startup {

// Where the application's lifecycle notifications enter the game: the platform backend raises
// them (going to the background and back, input focus, the debug-drawing pass, quitting) and
// the application events service passes them on to plain services.
class ApplicationLifecycle {
public:
    ApplicationLifecycle() = default;
    ApplicationLifecycle(const ApplicationLifecycle&) = delete;
    ApplicationLifecycle& operator=(const ApplicationLifecycle&) = delete;

    // True when the application goes to the background, false when it comes back.
    void OnApplicationPause(bool paused) { pause_.Invoke(paused); }
    // True when it gains input focus, false when it loses it.
    void OnApplicationFocus(bool focused) { focus_.Invoke(focused); }
    void OnDebugDraw() { debugDraw_.Invoke(); }
    // Once, when the main loop has stopped and before the scenes are torn down.
    void OnApplicationQuit() { quit_.Invoke(); }

    platform::reactive::Event<bool>& Pause() { return pause_; }
    platform::reactive::Event<bool>& Focus() { return focus_; }
    platform::reactive::Event<>& DebugDraw() { return debugDraw_; }
    platform::reactive::Event<>& Quit() { return quit_; }

    // The process's lifecycle, the one the backend raises.
    static ApplicationLifecycle& Current();

private:
    platform::reactive::Event<bool> pause_;
    platform::reactive::Event<bool> focus_;
    platform::reactive::Event<> debugDraw_;
    platform::reactive::Event<> quit_;
};

}  // namespace tobrins::startup
