#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>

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
#include "platform/engine/animation/AnimatorManager.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/input/PointerDevice.h"
#include "platform/json/Json.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonParser.h"
#include "platform/log/ScopedLogCapture.h"
#include "startup/ApplicationLifecycle.h"
#include "startup/roots/EntryPoint.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/StartupSequence.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/MechanicsData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::ui::window::loading {
class MainLoadingWindowProvider;
}

namespace tobrins::startup::test_support {

// Unlocks the shafts' automation in the player's global records, as reaching it in the game does.
inline void UnlockAutomationMechanic(const GameContext& game) {
    game.Parent()
        .Records()
        .GlobalUserDataContainer()
        .MechanicsData()
        .ReadWrite()
        .IsAutomationMechanicUnlocked = true;
}

// How a child that played up to a moment worth killing it in ended.
struct KilledChild {
    // The child told it had reached the moment.
    bool Reached = false;
    // How long after it told it was killed.
    int DelayMs = 0;
    // Its exit code when it ended by itself first; -1 when it was killed.
    int ExitCode = -1;
};

// Waits (up to four minutes) until the child writes one byte to `readEnd` (which this closes), then
// kills it a random time up to `maxDelayMs` later; a child that never tells is killed at once.
inline KilledChild KillWhenReached(pid_t child, int readEnd, int maxDelayMs) {
    KilledChild killed;
    pollfd waiting{readEnd, POLLIN, 0};
    char told = 0;
    killed.Reached = ::poll(&waiting, 1, 240'000) == 1 && ::read(readEnd, &told, 1) == 1;
    ::close(readEnd);
    std::random_device seed;
    killed.DelayMs = static_cast<int>(seed() % static_cast<unsigned>(maxDelayMs));
    if (killed.Reached) {
        std::this_thread::sleep_for(std::chrono::milliseconds(killed.DelayMs));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    killed.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return killed;
}

// The game's two scenes on the default content pack, over a save directory, preferences and a
// device of the test's own, run frame by frame as the app runs them.
// Ticks the tweens and the animators after every Update, as the game's frame does: windows and
// popups animate in and out on them, and the pause cover fades off on its animator.
class RootsFrameServices final : public platform::engine::Behaviour {
protected:
    void LateUpdate() override {
        platform::engine::tween::TweenManager::Current().Tick();
        platform::engine::animation::AnimatorManager::Current().Tick();
    }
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
        LeavePackTutorialOut();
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

    // The pack's tutorial holds a new player's hand and locks the rest of the screen: a test meets
    // it only when it asks for it (withPackTutorial_) or writes the tutorial's record itself.
    // Otherwise the main game's record lists the default pack's sequences as switched off, as the
    // game does for a sequence it no longer runs (a test's own pack may add sequences of its own).
    void LeavePackTutorialOut() const {
        if (withPackTutorial_ || Read("Main/tutorial.json").has_value()) {
            return;
        }
        SwitchOffPackSequencesBut("");
    }

    // Writes the main game's tutorial record with every sequence of the default pack switched off
    // but the one named: a player who has been through the others meets that one.
    void SwitchOffPackSequencesBut(const std::string& kept) const {
        const platform::json::Value catalogue = platform::json::Parse(
            platform::device::FileSystem::ReadAllText(Content() / "catalogue.json").value_or("{}"));
        platform::json::Value disabled = platform::json::Value::MakeArray();
        if (const platform::json::Value* assets = catalogue.IsObject() ? catalogue.Find("assets") : nullptr;
            assets != nullptr && assets->IsArray()) {
            for (const platform::json::Value& entry : assets->Items()) {
                const platform::json::Value* labels = entry.IsObject() ? entry.Find("labels") : nullptr;
                const platform::json::Value* key = entry.IsObject() ? entry.Find("key") : nullptr;
                if (labels == nullptr || !labels->IsArray() || key == nullptr || !key->IsString()) {
                    continue;
                }
                for (const platform::json::Value& label : labels->Items()) {
                    if (label.IsString() && label.AsString() == "tutorial" && key->AsString() != kept) {
                        disabled.Push(*key);
                    }
                }
            }
        }
        platform::json::Value record = platform::json::Value::MakeObject();
        record["disabledSequences"] = std::move(disabled);
        Write("Main/tutorial.json", platform::json::Dump(record));
    }

    // In a child process over the save directory: boots, runs the body, writes what it reports to
    // the parent and ends without any tear-down, as a killed game does.
    std::string InChild(const std::filesystem::path& data, const std::function<std::string()>& body) {
        int ends[2];
        if (::pipe(ends) != 0) {
            ADD_FAILURE() << "no pipe";
            return {};
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ends[0]);
            userdata::UserDataSaver::SetSaveDirectoryForTests(data);
            Boot();
            std::string report = RunUntil([this] { return GameReady(); }) ? body() : "not ready";
            report += "\n";
            const ssize_t written = ::write(ends[1], report.data(), report.size());
            ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 3);
        }
        ::close(ends[1]);
        std::string report;
        char buffer[256];
        ssize_t got = 0;
        while ((got = ::read(ends[0], buffer, sizeof(buffer))) > 0) {
            report.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(ends[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended badly";
        if (!report.empty() && report.back() == '\n') {
            report.pop_back();
        }
        return report;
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

    // Enters the live event the game offers now; true once the event's scene is up and no reload
    // runs any more.
    bool EnterTheAvailableEvent() {
        events::EventsService& events = root_->Events().EventsService();
        events.RunEvent(events.AvailableEventId(), events.AvailableEventType());
        return RunUntil(
            [this] {
                return GameReady() && !root_->Reload().ReloadService().IsReloading() &&
                       !events::EventsService::IsMainMode();
            },
            2000);
    }

    // Frames in real time, until the condition holds or a minute has passed: a server on this
    // machine answers in real time, not in frames.
    bool RunUntilInRealTime(const std::function<bool()>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    // Quits the game as the application does: the quit listeners, then the scenes torn down.
    void Quit() {
        ApplicationLifecycle::Current().OnApplicationQuit();
        scenes->Shutdown();
        root_ = nullptr;
    }

    // Every record the run left is whole JSON: nothing was cut off or overwritten by a quit.
    void ExpectEveryRecordWhole() const {
        std::size_t records = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(save_.Path())) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") {
                continue;
            }
            ++records;
            const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(entry.path());
            ASSERT_TRUE(text.has_value()) << entry.path();
            try {
                platform::json::JsonParser::Parse(*text);
            } catch (const platform::json::JsonError& error) {
                ADD_FAILURE() << entry.path() << ": " << error.what() << ":\n" << *text;
            }
        }
        EXPECT_GT(records, 0U);
    }

    // The exceptions logged so far, one a line with their details.
    std::string Exceptions() const {
        std::string lines;
        for (const platform::log::LogMessage& message : log_.Messages()) {
            if (message.level == platform::log::LogLevel::Exception) {
                lines += message.text + " " + message.details + "\n";
            }
        }
        return lines;
    }

    // Frames in real time for as long as given.
    void RunForMilliseconds(int milliseconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        RunUntilInRealTime([end] { return std::chrono::steady_clock::now() >= end; });
    }

    // The device's clock now, in Unix seconds.
    static std::int64_t DeviceNowUtc() {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    // A server's time days ahead of the device's clock (a server time within a month of it is
    // taken), so that a test sees which of the two a clock started from; one value for the whole
    // process, so every answer gives the same time.
    static std::int64_t ServerNowUtc() {
        static const std::int64_t now = DeviceNowUtc() + 10 * 86400;
        return now;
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

    // Where the game scene's start runs the step of that name; a failure when it has none.
    std::size_t StepIndex(const std::string& name) const {
        const auto& steps = Game()->StartSteps()->Steps();
        const auto found = std::find_if(steps.begin(), steps.end(),
                                        [&name](const StartupStep& step) { return step.Name == name; });
        EXPECT_NE(found, steps.end()) << name;
        return static_cast<std::size_t>(found - steps.begin());
    }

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
    // Whether a new player meets the pack's tutorial (LeavePackTutorialOut).
    bool withPackTutorial_ = false;
    std::optional<platform::assets::AssetLoader> contentLoader_;
    ProjectContext* root_ = nullptr;
    // Whether the start-up's popups wait for an answer, as in a window.
    bool playerCanAnswer_ = false;
    // The game server the root is built with; empty keeps the pack's (none: offline).
    std::string gameServerUri_;
};

}  // namespace tobrins::startup::test_support
