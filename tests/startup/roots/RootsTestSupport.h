#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/DeviceUniqueIdentifierManager.h"
#include "common/Locale.h"
#include "common/ServerTime.h"
#include "events/EventsService.h"
#include "platform/assets/AssetLoader.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/FileSystem.h"
#include "platform/device/Preferences.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/input/PointerDevice.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "startup/roots/EntryPoint.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::ui::window::loading {
class MainLoadingWindowProvider;
}

namespace tobrins::startup::test_support {

// The game's two scenes on the default content pack, over a save directory, preferences and a
// device of the test's own, run frame by frame as the app runs them.
// Ticks the tweens after every Update, as the game's frame does: windows and popups animate in and
// out on them.
class RootsFrameServices final : public platform::engine::Behaviour {
protected:
    void LateUpdate() override { platform::engine::tween::TweenManager::Current().Tick(); }
};

class RootsFixture : public platform::engine::testing::EngineTest {
protected:
    static constexpr int StartFailedExitCode = 7;

    RootsFixture() {
        userdata::UserDataSaver::SetSaveDirectoryForTests(save_.Path());
        // The files the services keep beside the records (analytics, caches) go there too, never
        // into the data directory of the machine's user.
        platform::device::DataDirectory::SetDirectory(save_.Path());
        events::EventsService::SetCurrentEventId("Main");
        platform::device::Preferences::SetCurrent(&preferences_);
        device_.SetDeviceUniqueIdentifier("device-1");
        platform::device::DeviceInfo::SetCurrent(&device_);
        common::DeviceUniqueIdentifierManager::ResetForTests();
        platform::assets::AssetLoader::SetCurrent(&loader_);
        common::Locale::ClearInstance();
        common::ServerTime::ResetGameStartupUtc();
        scenes->PersistentScene().CreateGameObject("FrameServices").AddComponent<RootsFrameServices>();
    }

    ~RootsFixture() override {
        // The roots and their services go while the hooks they use are still in place.
        scenes->Shutdown();
        ProjectContext::SetInstance(nullptr);
        common::ServerTime::ResetGameStartupUtc();
        common::Locale::ClearInstance();
        platform::assets::AssetLoader::SetCurrent(nullptr);
        common::DeviceUniqueIdentifierManager::ResetForTests();
        platform::device::DeviceInfo::SetCurrent(nullptr);
        platform::device::Preferences::SetCurrent(nullptr);
        events::EventsService::SetCurrentEventId("Main");
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
        platform::device::DataDirectory::SetDirectory({});
        // What the start-up set for the whole process.
        platform::engine::Application::SetTargetFrameRate(0);
        platform::input::PointerDevice::SetMultiTouchEnabled(true);
    }

    // The loading window the boot hands the global root, if any.
    ui::window::loading::MainLoadingWindowProvider* firstLoadingWindow_ = nullptr;

    static std::filesystem::path Content() { return std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"; }

    // Starts on another content pack (a changed copy of the default one) instead of the default.
    void UseContent(const std::filesystem::path& directory) {
        content_ = directory;
        contentLoader_.emplace(directory);
        platform::assets::AssetLoader::SetCurrent(&*contentLoader_);
    }

    ProjectContext::Template MakeTemplate() const {
        ProjectContext::Template rootTemplate = ProjectContext::Template::FromContent(content_);
        rootTemplate.PackagedFilesDirectory = packaged_.Path();
        rootTemplate.PlayerCanAnswer = playerCanAnswer_;
        if (!gameServerUri_.empty()) {
            rootTemplate.GameServerUri = gameServerUri_;
        }
        return rootTemplate;
    }

    // Registers the boot scene with its entry point and the game scene with its root, and loads the
    // boot scene. A headless run: a start that fails quits with StartFailedExitCode. The game scene
    // takes its touches from the router given, if any.
    void Boot(platform::input::InputRouter* input = nullptr) {
        scenes->RegisterScene("0.Bootstrap", [this](platform::engine::Scene& scene) {
            EntryPoint::Settings settings;
            settings.LogFilter = platform::log::LogLevel::Log;
            settings.ExitCodeOnFailure = StartFailedExitCode;
            settings.Bootstrap = [this](platform::engine::GameObject& rootObject) {
                root_ = &rootObject.AddComponent<ProjectContext>(MakeTemplate());
                return root_->Bootstrap(firstLoadingWindow_);
            };
            scene.CreateGameObject("EntryPoint").AddComponent<EntryPoint>(settings);
        });
        scenes->RegisterScene("1.Game", [input](platform::engine::Scene& scene) {
            scene.CreateGameObject("GameContext")
                .AddComponent<GameContext>(GameContext::Settings{StartFailedExitCode, input});
        });
        scenes->LoadScene("0.Bootstrap");
    }

    // Runs frames until the condition holds; false when it still does not after the frames given.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) {
                return true;
            }
            RunFrames(1);
        }
        return condition();
    }

    // The scene root of the loaded game scene; nullptr when there is none.
    GameContext* Game() const {
        auto* scene = scenes->GetScene("1.Game");
        if (scene == nullptr) {
            return nullptr;
        }
        auto* object = scene->Find("GameContext");
        return object == nullptr ? nullptr : object->GetComponent<GameContext>();
    }

    bool GameReady() const { return Game() != nullptr && Game()->IsInitialized(); }

    std::optional<std::string> Read(const std::string& relative) const {
        return platform::device::FileSystem::ReadAllText(save_ / relative);
    }
    platform::json::Value ReadJson(const std::string& relative) const {
        const std::optional<std::string> text = Read(relative);
        return text ? platform::json::Parse(*text) : platform::json::Value();
    }
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = save_ / relative;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(platform::device::FileSystem::WriteAllText(path, text));
    }

    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory save_;
    platform::device::test_support::TemporaryDirectory packaged_;
    platform::device::test_support::TemporaryDirectory preferencesDirectory_;
    platform::device::Preferences preferences_{preferencesDirectory_.Path() / "preferences.json"};
    platform::device::DeviceInfo device_{&preferences_};
    platform::assets::AssetLoader loader_{Content()};
    // The pack the game starts on: the default one unless UseContent chose another.
    std::filesystem::path content_ = Content();
    std::optional<platform::assets::AssetLoader> contentLoader_;
    ProjectContext* root_ = nullptr;
    // Whether the start-up's popups wait for an answer, as in a window.
    bool playerCanAnswer_ = false;
    // The game server the root is built with; empty keeps the pack's (none: offline).
    std::string gameServerUri_;
};

}  // namespace tobrins::startup::test_support
