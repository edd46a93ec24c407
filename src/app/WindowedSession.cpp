/*
 * Ties a window, its input and the sound output to one object for the length of a run. Open builds
 * the session and fills in window and sound; Attach then hooks it into the main loop, which pumps
 * window events ahead of a frame and presents the scenes after it. Window focus and pause go
 * straight to the current application lifecycle.
 */
#include "app/WindowedSession.h"

#include "app/Screenshots.h"
#include "app/TargetFrameRatePacer.h"

#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/backend/GameWindow.h"
#include "platform/backend/MixerAudioOutput.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputRouter.h"
#include "platform/log/Logger.h"
#include "startup/ApplicationLifecycle.h"

namespace tobrins::app {
namespace {

namespace engine = platform::engine;

}  // namespace

// The router is built on pointer_ and blocker_, which are declared before it and therefore already
// exist here.
WindowedSession::WindowedSession()
    : router_(std::make_unique<platform::input::InputRouter>(pointer_, blocker_)) {
    platform::input::TouchInput::SetCurrent(&touches_);
}

// The device lets go of the output first, because audio_ is freed as soon as this body ends.
WindowedSession::~WindowedSession() {
    if (audio_ != nullptr) {
        platform::audio::AudioDevice::SetOutput(nullptr);
    }
}

std::unique_ptr<WindowedSession> WindowedSession::Open() {
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<WindowedSession> session(new WindowedSession());
    platform::backend::WindowEvents events;
    events.focus = [](bool focused) { startup::ApplicationLifecycle::Current().OnApplicationFocus(focused); };
    events.pause = [](bool paused) { startup::ApplicationLifecycle::Current().OnApplicationPause(paused); };
    session->window_ =
        platform::backend::GameWindow::Open(platform::backend::WindowSettings{}, session->pointer_,
                                            platform::device::DeviceInfo::Current(), std::move(events));
    // The half-built session is destroyed on return; audio_ is still null then, so its destructor
    // leaves the device's output as it was.
    if (session->window_ == nullptr) {
        return nullptr;
    }
    // The game's audio plays here from now on, at the levels of the process's mixer.
    session->audio_ = platform::backend::MixerAudioOutput::Open(&platform::audio::AudioDevice::Mixer());
    // A missing sound output does not fail the session: audio_ stays null and the window is still
    // returned.
    if (session->audio_ != nullptr) {
        platform::audio::AudioDevice::SetOutput(session->audio_.get());
    }
    return session;
}

platform::audio::AudioOutput* WindowedSession::Audio() {
    return audio_.get();
}

std::unique_ptr<engine::FramePacer> WindowedSession::MakePacer() {
    // The start-up sets the application config's rate once it has read it.
    return std::make_unique<TargetFrameRatePacer>(
        [] { return static_cast<double>(engine::Application::TargetFrameRate()); });
}

void WindowedSession::Attach(engine::MainLoop& loop, engine::SceneManager& scenes) {
    // Both hooks capture this session, and the second one the scene manager by reference, so the
    // two must live as long as the loop may call them.
    loop.SetFrameHooks([this] { window_->PumpEvents(); },
                       [this, &scenes] { window_->Present(DrawnScenes(scenes)); });
}

void WindowedSession::SaveScreenshot(engine::SceneManager& scenes, const std::filesystem::path& file) {
    window_->SaveScreenshot(DrawnScenes(scenes), file);
}

}  // namespace tobrins::app
