#include "app/GameRunner.h"

#include "app/FrameServicesTicker.h"

#include <chrono>
#include <csignal>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "common/Constants.h"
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
#include "startup/roots/EntryPoint.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"

namespace tobrins::app {
namespace {

namespace engine = platform::engine;
using platform::log::Logger;

// What a run nobody watches exits with when the game cannot start.
constexpr int kStartFailedExitCode = 1;
// ... and when the player's records could not be written on the way out.
constexpr int kSaveFailedExitCode = 3;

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

// The boot scene's entry point builds the global root from the content pack's template; the game
// scene holds the scene root.
void RegisterScenes(engine::SceneManager& scenes, const AppOptions& options) {
    const std::optional<int> exitCodeOnFailure =
        options.headless ? std::optional<int>(kStartFailedExitCode) : std::nullopt;
    const std::filesystem::path content = options.contentDirectory;

    scenes.RegisterScene(std::string(common::Constants::SceneId::BootstrapName),
                         [options, exitCodeOnFailure, content](engine::Scene& scene) {
                             startup::EntryPoint::Settings settings;
                             // The command line's choice of log level wins over the game's own.
                             settings.LogFilter = options.logLevel;
                             settings.ExitCodeOnFailure = exitCodeOnFailure;
                             settings.Bootstrap = [content](engine::GameObject& rootObject) {
                                 auto& root = rootObject.AddComponent<startup::ProjectContext>(
                                     startup::ProjectContext::Template::FromContent(content));
                                 return root.Bootstrap();
                             };
                             scene.CreateGameObject("EntryPoint").AddComponent<startup::EntryPoint>(settings);
                         });
    scenes.RegisterScene(
        std::string(common::Constants::SceneId::GameName), [exitCodeOnFailure](engine::Scene& scene) {
            scene.CreateGameObject("GameContext")
                .AddComponent<startup::GameContext>(startup::GameContext::Settings{exitCodeOnFailure});
        });
}

// What the game changed and has not written yet goes out now, unless saving is locked (after a
// restored progress, whose files must stay as they are). False when records stay unwritten.
bool SaveBeforeQuit() {
    startup::ProjectContext* root = startup::ProjectContext::Instance();
    if (root == nullptr || !root->IsInitialized()) {
        return true;
    }
    try {
        root->GlobalUserDataContainer().RequestSave();
        root->UserDataContainer().RequestSave();
        root->UserDataSaver().ForceSave();
        const auto unwritten = root->UserDataSaver().UnwrittenRecords();
        if (unwritten.empty()) {
            Logger::Log("App> Saved the player's records");
            return true;
        }
        std::string where;
        for (const auto& failure : unwritten) {
            where += fmt::format("\n  {}: {} ({} attempts)", failure.path.string(), failure.reason,
                                 failure.attempts);
        }
        Logger::Error(
            "App> {} of the player's records could not be written; the files keep what they held "
            "before:{}",
            unwritten.size(), where);
    } catch (...) {
        Logger::Error("App> Saving before quitting failed: {}",
                      platform::log::DescribeException(std::current_exception()));
    }
    return false;
}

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
    RegisterScenes(scenes, options);
    scenes.LoadScene(std::string(common::Constants::SceneId::BootstrapName));

    engine::MainLoop loop(
        scenes, std::make_unique<engine::SimulatedFramePacer>(
                    engine::SimulatedFramePacer::kDefaultFrameSeconds, frameClock.RealtimeSinceStartup()));
    std::signal(SIGINT, QuitOnSignal);
    std::signal(SIGTERM, QuitOnSignal);

    const engine::RunResult result = loop.Run(engine::RunLimits{options.frames, options.seconds});
    Logger::Log("App> Stopped after {} frames, {:.3f} s of game time", result.frames, result.seconds);

    // Quit listeners save and stamp the visit while every service still exists.
    startup::ApplicationLifecycle::Current().OnApplicationQuit();
    const bool saved = SaveBeforeQuit();
    scenes.Shutdown();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    if (!saved && options.headless && result.exitCode == 0) {
        return kSaveFailedExitCode;
    }
    return result.exitCode;
}

}  // namespace tobrins::app
