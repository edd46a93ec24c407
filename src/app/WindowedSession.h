#pragma once

#include <filesystem>
#include <memory>

#include "platform/input/InputBlocker.h"
#include "platform/input/PointerDevice.h"
#include "platform/input/TouchInput.h"

namespace tobrins::platform::audio {
class AudioOutput;
}

namespace tobrins::platform::backend {
class GameWindow;
class MixerAudioOutput;
}  // namespace tobrins::platform::backend

namespace tobrins::platform::engine {
class FramePacer;
class MainLoop;
class SceneManager;
}  // namespace tobrins::platform::engine

namespace tobrins::platform::input {
class InputRouter;
}

namespace tobrins::app {

// A run in a window: frames paced in real time at the application's target frame rate, the
// window's input routed to the UI and then the world, its focus and minimising raised as the
// application's lifecycle events, every frame drawn after it ran, and sound on the device.
class WindowedSession {
public:
    // Nothing when no window opens; the backend has logged why, and the run goes on headless.
    static std::unique_ptr<WindowedSession> Open();
    ~WindowedSession();
    WindowedSession(const WindowedSession&) = delete;
    WindowedSession& operator=(const WindowedSession&) = delete;

    // The pacer the main loop runs on; it follows the application's target frame rate.
    std::unique_ptr<platform::engine::FramePacer> MakePacer();
    // Takes input before each frame and draws after it.
    void Attach(platform::engine::MainLoop& loop, platform::engine::SceneManager& scenes);
    void SaveScreenshot(platform::engine::SceneManager& scenes, const std::filesystem::path& file);

    platform::input::PointerDevice& Pointer() { return pointer_; }
    platform::input::InputRouter& Router() { return *router_; }
    // The sound device, or nullptr when none opened (the game is then silent).
    platform::audio::AudioOutput* Audio();

private:
    WindowedSession();

    platform::input::PointerDevice pointer_;
    // The frame's raw touches, which the tutorial's checkers read.
    platform::input::TouchInput touches_{pointer_};
    platform::input::InputBlocker blocker_;
    std::unique_ptr<platform::input::InputRouter> router_;
    std::unique_ptr<platform::backend::GameWindow> window_;
    std::unique_ptr<platform::backend::MixerAudioOutput> audio_;
};

}  // namespace tobrins::app
