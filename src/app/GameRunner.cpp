#include "app/GameRunner.h"

#include "app/FrameServicesTicker.h"

#include <chrono>
#include <csignal>
#include <memory>

#include "platform/assets/AssetLoader.h"
#include "platform/device/DataDirectory.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SimulatedFramePacer.h"
#include "platform/log/Logger.h"
#include "platform/time/FrameClock.h"
#include "platform/time/SimulatedWallClock.h"
#include "platform/time/WallClock.h"
#include "startup/ApplicationLifecycle.h"

namespace tobrins::app {
namespace {

namespace engine = platform::engine;
using platform::log::Logger;

constexpr const char* kBootstrapScene = "0.Bootstrap";

// Ctrl-C or a termination request ends the run like the game quitting itself, so the frame in
// progress finishes and every object is torn down (and saves) on the way out.
void QuitOnSignal(int signal) {
    engine::Application::Quit(128 + signal);
}

class WallClockScope {
public:
    explicit WallClockScope(platform::time::WallClock& clock) {
        platform::time::WallClock::SetCurrent(&clock);
    }
    ~WallClockScope() { platform::time::WallClock::SetCurrent(nullptr); }
    WallClockScope(const WallClockScope&) = delete;
    WallClockScope& operator=(const WallClockScope&) = delete;
};

}  // namespace

int RunGame(const AppOptions& options) {
    Logger::SetFilter(options.logLevel);
    if (!options.headless) {
        Logger::Warning("App> Only the headless backend exists so far; running headless");
    }

    platform::device::DataDirectory::SetDirectory(options.dataDirectory);
    platform::assets::AssetLoader::SetContentRoot(options.contentDirectory);
    Logger::Log("App> Saved data in {}, content from {}",
                platform::device::DataDirectory::Directory().string(), options.contentDirectory.string());

    // Headless: every clock follows the simulated frames, so a run plays the same way each time.
    auto& frameClock = platform::time::FrameClock::Current();
    platform::time::SimulatedWallClock wallClock(std::chrono::system_clock::now(), frameClock);
    const WallClockScope wallClockScope(wallClock);

    engine::SceneManager scenes;
    scenes.PersistentScene().CreateGameObject("FrameServices").AddComponent<FrameServicesTicker>();
    scenes.RegisterScene(kBootstrapScene, [](engine::Scene&) {});
    scenes.LoadScene(kBootstrapScene);

    engine::MainLoop loop(
        scenes, std::make_unique<engine::SimulatedFramePacer>(
                    engine::SimulatedFramePacer::kDefaultFrameSeconds, frameClock.RealtimeSinceStartup()));
    std::signal(SIGINT, QuitOnSignal);
    std::signal(SIGTERM, QuitOnSignal);

    const engine::RunResult result = loop.Run(engine::RunLimits{options.frames, options.seconds});
    Logger::Log("App> Stopped after {} frames, {:.3f} s of game time", result.frames, result.seconds);

    // Quit listeners save and stamp the visit while every service still exists.
    startup::ApplicationLifecycle::Current().OnApplicationQuit();
    scenes.Shutdown();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    return result.exitCode;
}

}  // namespace tobrins::app
