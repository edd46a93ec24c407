#include "app/GameRunner.h"

#include "app/FrameServicesTicker.h"
#include "app/RunPacing.h"
#include "app/Screenshots.h"
#include "app/WindowedSession.h"

#include <csignal>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/Constants.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/UiDump.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/DebugLog.h"
#include "platform/log/Logger.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiAnimation.h"
#include "startup/ApplicationLifecycle.h"
#include "startup/roots/EntryPoint.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"
#include "ui/window/loading/MainLoadingWindowProvider.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::app {
namespace {

namespace engine = platform::engine;
using platform::log::Logger;

// What a run nobody watches exits with when the game cannot start.
constexpr int kStartFailedExitCode = 1;
// ... and when the player's records could not be written on the way out.
constexpr int kSaveFailedExitCode = 3;
// Over anything drawn before the interface's canvas exists.
constexpr int kFirstLoadingSortingOrder = 1000;

// Ctrl-C or a termination request ends the run like the game quitting itself, so the frame in
// progress finishes and every object is torn down (and saves) on the way out.
void QuitOnSignal(int signal) {
    engine::Application::Quit(128 + signal);
}

// The application config's frame rate, once the start-up has read it.
double ConfiguredFrameRate() {
    return static_cast<double>(engine::Application::TargetFrameRate());
}

using ui::window::loading::MainLoadingWindowProvider;

// The loading window the run shows from its first frame, which the global root takes over.
MainLoadingWindowProvider* FirstLoadingWindow(engine::SceneManager& scenes) {
    engine::GameObject* object =
        scenes.PersistentScene().Find(MainLoadingWindowProvider::FirstLoadingObjectName);
    return object != nullptr ? object->GetComponent<MainLoadingWindowProvider>() : nullptr;
}

// The boot scene's entry point builds the global root from the content pack's template; the game
// scene holds the scene root.
// Touches on the field come from the window's router; a headless run has none.
void RegisterScenes(engine::SceneManager& scenes, const AppOptions& options, bool headless,
                    platform::input::InputRouter* input) {
    const std::optional<int> exitCodeOnFailure =
        headless ? std::optional<int>(kStartFailedExitCode) : std::nullopt;
    const std::filesystem::path content = options.contentDirectory;

    scenes.RegisterScene(
        std::string(common::Constants::SceneId::BootstrapName),
        [options, exitCodeOnFailure, content, headless](engine::Scene& scene) {
            startup::EntryPoint::Settings settings;
            // The command line's choice of log level wins over the game's own.
            settings.LogFilter = options.logLevel;
            settings.ExitCodeOnFailure = exitCodeOnFailure;
            settings.Bootstrap = [content, headless, options](engine::GameObject& rootObject) {
                auto rootTemplate = startup::ProjectContext::Template::FromContent(content);
                // A run that ends by itself (a frame or time limit) is watched by nobody who answers.
                rootTemplate.PlayerCanAnswer =
                    !headless && !options.frames.has_value() && !options.seconds.has_value();
                rootTemplate.ShowFpsOverlay = options.debugOverlays;
                rootTemplate.EntersAvailableEvent = headless;
                auto& root = rootObject.AddComponent<startup::ProjectContext>(std::move(rootTemplate));
                return root.Bootstrap(FirstLoadingWindow(rootObject.GetScene().Manager()));
            };
            scene.CreateGameObject("EntryPoint").AddComponent<startup::EntryPoint>(settings);
        });
    scenes.RegisterScene(
        std::string(common::Constants::SceneId::GameName), [exitCodeOnFailure, input](engine::Scene& scene) {
            scene.CreateGameObject("GameContext")
                .AddComponent<startup::GameContext>(startup::GameContext::Settings{exitCodeOnFailure, input});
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
        root->Records().GlobalUserDataContainer().RequestSave();
        root->Records().UserDataContainer().RequestSave();
        root->Platform().UserDataSaver().ForceSave();
        const auto unwritten = root->Platform().UserDataSaver().UnwrittenRecords();
        if (unwritten.empty()) {
            Logger::Log("App> Saved the player's records");
            return true;
        }
        std::string where;
        for (const auto& failure : unwritten) {
            where += fmt::format("\n  {}: {} ({} attempts; {})", failure.path.string(), failure.reason,
                                 failure.attempts,
                                 failure.inJournal ? "the save journal keeps its changes for the next start"
                                                   : "the file keeps what it held before");
        }
        Logger::Error("App> {} of the player's records could not be written:{}", unwritten.size(), where);
    } catch (...) {
        Logger::Error("App> Saving before quitting failed: {}",
                      platform::log::DescribeException(std::current_exception()));
    }
    return false;
}

}  // namespace

int RunGame(const AppOptions& options) {
    Logger::SetFilter(options.logLevel);
    platform::log::DebugLog::SetEnabled(options.debugLog);

    platform::device::DataDirectory::SetDirectory(options.dataDirectory);
    platform::assets::AssetLoader::SetContentRoot(options.contentDirectory);
    engine::Application::SetAbsoluteUrl(options.url);
    Logger::Log("App> Saved data in {}, content from {}",
                platform::device::DataDirectory::Directory().string(), options.contentDirectory.string());

    const std::unique_ptr<WindowedSession> window = options.headless ? nullptr : WindowedSession::Open();

    // Headless with a frame or time limit, the frames are simulated and the clocks follow them, so a
    // run plays the same way each time; without a limit, and in a window, the player's time is real.
    // A simulated run waits in real time for the servers its start-up asks (bounded by each
    // request's time-out), so that the sign-in and the clock come from them and not from a
    // time-out that simulated frames would reach at once.
    RunPacing pacing(window == nullptr && (options.frames.has_value() || options.seconds.has_value()),
                     ConfiguredFrameRate, nullptr, [] {
                         const startup::ProjectContext* root = startup::ProjectContext::Instance();
                         return root != nullptr && root->StartupAwaitsServer();
                     });
    // Without a window nobody watches the interface's clips: each ends as it starts.
    platform::ui::UiAnimation::SetInstantPlayback(window == nullptr);
    if (window == nullptr && pacing.IsSimulated()) {
        Logger::Log("App> Frames are simulated, as fast as they run");
    } else if (window == nullptr) {
        Logger::Log("App> Frames run in real time");
    }

    engine::SceneManager scenes;
    scenes.PersistentScene().CreateGameObject("FrameServices").AddComponent<FrameServicesTicker>();
    // Built in a headless run too, so its screenshots show what a window shows. Above every view
    // while no root exists; the global root then takes it under its loading root.
    MainLoadingWindowProvider::Build(scenes.PersistentScene().CreateGameObject(
                                         std::string(MainLoadingWindowProvider::FirstLoadingObjectName)),
                                     true)
        .Owner()
        .GetComponent<platform::ui::Canvas>()
        ->SetSortingOrder(kFirstLoadingSortingOrder);
    RegisterScenes(scenes, options, window == nullptr, window != nullptr ? &window->Router() : nullptr);
    scenes.LoadScene(std::string(common::Constants::SceneId::BootstrapName));

    engine::MainLoop loop(scenes, window != nullptr ? window->MakePacer() : pacing.TakePacer());
    if (window != nullptr) {
        window->Attach(loop, scenes);
    }
    std::signal(SIGINT, QuitOnSignal);
    std::signal(SIGTERM, QuitOnSignal);

    const engine::RunResult result = loop.Run(engine::RunLimits{options.frames, options.seconds});
    Logger::Log("App> Stopped after {} frames, {:.3f} s of game time", result.frames, result.seconds);
    if (!options.screenshot.empty()) {
        if (window != nullptr) {
            window->SaveScreenshot(scenes, options.screenshot);
        } else {
            SaveOffscreenScreenshot(scenes, options.screenshot);
        }
    }
    if (!options.uiDump.empty()) {
        platform::backend::WriteUiDump(DrawnScenes(scenes), platform::device::DeviceInfo::Current().Screen(),
                                       options.uiDump);
    }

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
