// The catch-up of thirty days away on the default pack's first and second level, as a return from
// the background runs it: the time away is measured, the visit stamped, the tobrins dig for that
// time, the automated shaft's income is offered and the free tobrins due arrive (from the second
// level on), all within the one call of the return.
// Each run starts on the same mine: the game is reloaded from what was saved when the player left
// (outside the timing), with saving locked meanwhile so the catch-up never reaches the files.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/DeviceUniqueIdentifierManager.h"
#include "common/Locale.h"
#include "common/ServerTime.h"
#include "events/EventsService.h"
#include "field/Barrel.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "field/Worker.h"
#include "platform/assets/AssetLoader.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SimulatedFramePacer.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/testing/FrameServicesTicker.h"
#include "platform/time/FrameClock.h"
#include "startup/ApplicationLifecycle.h"
#include "startup/roots/EntryPoint.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/UserDataContainer.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::bench {
namespace {

namespace engine = platform::engine;

constexpr std::int64_t kLeftAt = 1'760'000'000;
constexpr std::int64_t kAway = 30LL * 24 * 60 * 60;

std::filesystem::path MakeDirectory(const char* name) {
    std::string pattern = (std::filesystem::temp_directory_path() / name).string() + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no temporary directory");
    }
    return pattern;
}

// The game's two scenes on the default content pack over a save directory of its own, run frame
// by frame on a simulated clock, as the tests of the composition roots run them.
class DefaultLevelGame {
public:
    explicit DefaultLevelGame(std::int32_t levelIndex) {
        platform::time::FrameClock::SetCurrent(&clock_);
        platform::task::MainLoopScheduler::SetCurrent(&scheduler_);
        userdata::UserDataSaver::SetSaveDirectoryForTests(save_);
        events::EventsService::SetCurrentEventId("Main");
        platform::device::Preferences::SetCurrent(&preferences_);
        device_.SetDeviceUniqueIdentifier("bench-device");
        platform::device::DeviceInfo::SetCurrent(&device_);
        common::DeviceUniqueIdentifierManager::ResetForTests();
        platform::assets::AssetLoader::SetCurrent(&loader_);
        common::Locale::ClearInstance();
        common::ServerTime::ResetGameStartupUtc();
        SetClock(kLeftAt);
        scenes_->PersistentScene()
            .CreateGameObject("FrameServices")
            .AddComponent<platform::testing::FrameServicesTicker>();
        std::filesystem::create_directories(save_ / "Main");
        std::ofstream(save_ / "Main" / "persistent.json") << "{\"Level\":" << levelIndex << "}";
        Boot();
        if (!RunUntil([this] { return Ready(); }, 3000)) {
            throw std::runtime_error("the game scene did not start");
        }
        AutomateAShaft();
        // The player leaves: the visit is stamped and everything saved.
        startup::ApplicationLifecycle::Current().OnApplicationFocus(false);
        RunFrames(2);
    }

    ~DefaultLevelGame() {
        scenes_->Shutdown();
        startup::ProjectContext::SetInstance(nullptr);
        common::ServerTime::SetCurrentUtcSource({});
        common::ServerTime::ResetGameStartupUtc();
        common::Locale::ClearInstance();
        platform::assets::AssetLoader::SetCurrent(nullptr);
        common::DeviceUniqueIdentifierManager::ResetForTests();
        platform::device::DeviceInfo::SetCurrent(nullptr);
        platform::device::Preferences::SetCurrent(nullptr);
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
        loop_.reset();
        scenes_.reset();
        platform::task::MainLoopScheduler::SetCurrent(nullptr);
        platform::time::FrameClock::SetCurrent(nullptr);
        std::filesystem::remove_all(save_);
        std::filesystem::remove_all(packaged_);
        std::filesystem::remove_all(preferencesDirectory_);
    }

    static void SetClock(std::int64_t now) {
        common::ServerTime::SetCurrentUtcSource([now] { return now; });
    }

    // Back to the mine as it was saved when the player left, with nothing written from now on.
    void ReloadTheLeftMine() {
        SetClock(kLeftAt);
        platform::task::Task<> reload = root_->Reload().ReloadService().ReloadWholeGame();
        if (!RunUntil(
                [&] {
                    return reload.IsCompleted() && Ready() && !root_->Reload().ReloadService().IsReloading();
                },
                3000)) {
            throw std::runtime_error("the reload did not end");
        }
        root_->Platform().UserDataSaver().LockSaveFunctional();
    }

    void ComeBack() { startup::ApplicationLifecycle::Current().OnApplicationPause(false); }

    // On the field and in the barrels that bring them.
    std::size_t Tobrins() const {
        return Game()->Field().Field().GetAll<field::Worker>().size() +
               Game()->Field().Field().GetAll<field::Barrel>().size();
    }

    std::size_t OffersWaiting() const {
        return root_->Records().UserDataContainer().Resource().ReadOnly().OfflineRewardQueue.size();
    }

private:
    startup::GameContext* Game() const {
        auto* scene = scenes_->GetScene("1.Game");
        auto* object = scene == nullptr ? nullptr : scene->Find("GameContext");
        return object == nullptr ? nullptr : object->GetComponent<startup::GameContext>();
    }
    bool Ready() const { return Game() != nullptr && Game()->IsInitialized(); }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            loop_->RunFrame();
        }
    }
    template <typename Condition>
    bool RunUntil(Condition condition, int maxFrames) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            RunFrames(1);
        }
        return condition();
    }

    void Boot() {
        scenes_->RegisterScene("0.Bootstrap", [this](engine::Scene& scene) {
            startup::EntryPoint::Settings settings;
            settings.LogFilter = platform::log::LogLevel::Log;
            settings.Bootstrap = [this](engine::GameObject& rootObject) {
                auto rootTemplate = startup::ProjectContext::Template::FromContent(TOBRINS_CONTENT_DIR);
                rootTemplate.PackagedFilesDirectory = packaged_;
                root_ = &rootObject.AddComponent<startup::ProjectContext>(rootTemplate);
                return root_->Bootstrap();
            };
            scene.CreateGameObject("EntryPoint").AddComponent<startup::EntryPoint>(settings);
        });
        scenes_->RegisterScene("1.Game", [](engine::Scene& scene) {
            scene.CreateGameObject("GameContext").AddComponent<startup::GameContext>();
        });
        scenes_->LoadScene("0.Bootstrap");
    }

    void AutomateAShaft() {
        for (const auto& shaft : Game()->Field().Field().GetAll<field::Shaft>()) {
            if (shaft->Type() != common::ShaftType::Smithy) {
                shaft->SetIsActivated(true);
                shaft->SetIsAutomated(true);
                Game()->Field().EntityStateChanged().Dispatch(shaft);
                return;
            }
        }
        throw std::runtime_error("the default level has no shaft to automate");
    }

    platform::log::ScopedLogCapture log_;
    std::filesystem::path save_ = MakeDirectory("tobrins-bench-save");
    std::filesystem::path packaged_ = MakeDirectory("tobrins-bench-packaged");
    std::filesystem::path preferencesDirectory_ = MakeDirectory("tobrins-bench-preferences");
    platform::device::Preferences preferences_{preferencesDirectory_ / "preferences.json"};
    platform::device::DeviceInfo device_{&preferences_};
    platform::assets::AssetLoader loader_{TOBRINS_CONTENT_DIR};
    platform::time::FrameClock clock_;
    platform::task::MainLoopScheduler scheduler_;
    std::unique_ptr<engine::SceneManager> scenes_ = std::make_unique<engine::SceneManager>();
    std::unique_ptr<engine::MainLoop> loop_ =
        std::make_unique<engine::MainLoop>(*scenes_, std::make_unique<engine::SimulatedFramePacer>());
    startup::ProjectContext* root_ = nullptr;
};

// The argument is the level index: 0 the first level, 1 the second.
void BM_CatchUpThirtyDaysOnTheDefaultLevel(benchmark::State& state) {
    DefaultLevelGame game(static_cast<std::int32_t>(state.range(0)));
    std::size_t arrived = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.ReloadTheLeftMine();
        const std::size_t tobrins = game.Tobrins();
        DefaultLevelGame::SetClock(kLeftAt + kAway);
        state.ResumeTiming();

        game.ComeBack();

        state.PauseTiming();
        if (game.OffersWaiting() != 1) {
            state.SkipWithError("the return offered no shaft income");
        }
        arrived = game.Tobrins() - tobrins;
        state.ResumeTiming();
    }
    // The free tobrins the last return brought.
    state.counters["free_tobrins"] = static_cast<double>(arrived);
}
BENCHMARK(BM_CatchUpThirtyDaysOnTheDefaultLevel)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
}  // namespace tobrins::bench
