#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"

#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "common/IScheduler.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/LegendaryItemsConfig.h"
#include "config/RareItemsConfig.h"
#include "config/RemoteConfigTestSupport.h"
#include "events/EventsService.h"
#include "field/Field.h"
#include "field/LevelDataContainer.h"
#include "field/LevelManager.h"
#include "field/Rock.h"
#include "field/view/IAudioDataLoader.h"
#include "platform/engine/Application.h"
#include "platform/input/PointerDevice.h"
#include "platform/log/LogLevel.h"
#include "platform/log/Logger.h"
#include "startup/FirstLoadInfo.h"
#include "startup/LogHandler.h"
#include "startup/roots/ReloadService.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/debug/FpsCounterAndInfo.h"
#include "userdata/ProgressRestoreService.h"

namespace tobrins::startup {
namespace {

using platform::engine::Application;
using platform::log::LogLevel;

class ProjectContextTest : public test_support::RootsFixture {
protected:
    // A root on an object of a scene of its own, with its services built but not started.
    ProjectContext& BuildRoot(std::shared_ptr<config::IRemoteConfigClient> remoteConfig = nullptr) {
        scenes->RegisterScene("Root", [](platform::engine::Scene&) {});
        scenes->LoadScene("Root");
        RunFrames(1);
        ProjectContext::Template rootTemplate = MakeTemplate();
        rootTemplate.RemoteConfigClient = std::move(remoteConfig);
        root_ = &scenes->ActiveScene()
                     ->CreateGameObject("ProjectContext")
                     .AddComponent<ProjectContext>(std::move(rootTemplate));
        ProjectContext::SetInstance(root_);
        root_->InitializeBindings();
        return *root_;
    }
};

// A zip archive holding the files under the given names ("dir/" names a folder).
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    platform::device::test_support::TemporaryDirectory scratch;
    const std::filesystem::path path = scratch / "archive.zip";
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const auto& [name, contents] : entries) {
        if (name.ends_with('/')) {
            EXPECT_GE(zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8), 0);
            continue;
        }
        zip_source_t* source = zip_source_buffer(archive, contents.data(), contents.size(), 0);
        EXPECT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    EXPECT_EQ(zip_close(archive), 0);
    return platform::device::FileSystem::ReadAllText(path).value_or("");
}

TEST_F(ProjectContextTest, AFreshStartBringsUpTheGlobalRootAndThenTheGameScene) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));

    EXPECT_EQ(ProjectContext::Instance(), root_);
    EXPECT_TRUE(root_->IsInitialized());
    EXPECT_GT(root_->Progress().Value(), 0.0f);
    EXPECT_LE(root_->Progress().Value(), 42.0f / 43.0f + 1e-5f);
    EXPECT_EQ(GameContext::Instance(), Game());
    EXPECT_EQ(&Game()->Parent(), root_);
    // A service of the global root, reached through the scene root, is the global one.
    EXPECT_EQ(&Game()->Parent().Platform().UserDataSaver(), &root_->Platform().UserDataSaver());
    EXPECT_FALSE(root_->Platform().FirstLoadInfo().IsFirstLoad().Value());
    EXPECT_FALSE(root_->Reload().ReloadService().IsReloading());
    // The configs of the default pack were loaded on the way: the app's, the mode's and its levels,
    // and the scene put the first level on the field.
    EXPECT_NE(root_->Content().GlobalAppConfigsContainer().App(), nullptr);
    EXPECT_FALSE(root_->Records().SpecificConfigContainer().Cards.Cards.empty());
    EXPECT_GT(root_->Reload().LevelDataContainer().GetMainLevelsCount(), 0);
    EXPECT_TRUE(Game()->Balance().LevelManager().IsLevelLoaded().Value());
    EXPECT_FALSE(Game()->Field().Field().GetAll<field::Rock>().empty());
    EXPECT_FALSE(root_->Records().GlobalUserDataContainer().FirstEnterData().ReadOnly().IsFirstEnter());
    EXPECT_FALSE(root_->Records().UserDataContainer().FirstEnter().ReadOnly().IsFirstEnter());
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);

    // The saver writes what start-up asked for on its next tick.
    RunFrames(6 * 60);
    const platform::json::Value statistics = ReadJson("statistics.json");
    ASSERT_TRUE(statistics.Contains("LoginCount"));
    EXPECT_EQ(statistics.Find("LoginCount")->AsInt64(), 1);
    EXPECT_TRUE(Read("installTime.json").has_value());
}

// What the start-up's loaders leave behind: an item for every kind of the configs, each announcing
// its upgrades (mining and the shafts follow them); the feedback form's log buffer of the size the
// parameters give; the application settings of the application config.
TEST_F(ProjectContextTest, TheLoadersLeaveTheItemsTheLogBufferAndTheAppSettingsReady) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));

    userdata::GlobalResourcesData& resources =
        root_->Records().GlobalUserDataContainer().GlobalResources().ReadWrite();
    const config::RareItemsConfig& rare = root_->Records().GlobalConfigContainer().RareItemsConfig();
    const config::LegendaryItemsConfig& legendary =
        root_->Records().GlobalConfigContainer().LegendaryItemsConfig();
    ASSERT_FALSE(rare.empty());
    ASSERT_FALSE(legendary.empty());
    EXPECT_EQ(resources.RareItems.Items().size(), rare.size());
    EXPECT_EQ(resources.LegendaryItems.Items().size(), legendary.size());
    for (const auto& [type, config] : rare) {
        EXPECT_TRUE(resources.RareItems.Contains(type)) << static_cast<int>(type);
    }
    int changes = 0;
    const platform::reactive::Disposable subscription =
        resources.RareItems.ChangedStream().Subscribe([&](platform::reactive::Unit) { ++changes; });
    resources.RareItems.GetItemSafe(rare.begin()->first).Level = 2;
    EXPECT_GE(changes, 1);

    ASSERT_EQ(root_->Records().SpecificConfigContainer().Parameters.LogHandlerBufferSize, 50);
    const std::size_t buffered = root_->Platform().LogHandler().Buffer().size();
    platform::log::Logger::Error("Test> first");
    platform::log::Logger::Error("Test> second");
    EXPECT_EQ(root_->Platform().LogHandler().Buffer().size(), buffered + 2);

    EXPECT_EQ(Application::TargetFrameRate(), root_->Content().GlobalAppConfigsContainer().App()->TargetFps);
    EXPECT_GT(Application::TargetFrameRate(), 0);
    EXPECT_FALSE(platform::input::PointerDevice::IsMultiTouchEnabled());
    // The live event's record is loaded before the keys' migration, which then runs.
    EXPECT_EQ(root_->Events().EventsService().EventData().EventId, "Main");
    EXPECT_TRUE(root_->Records().GlobalUserDataContainer().KeyResource().ReadOnly().Data().IsAlreadyMigrate);
}

// Twenty of the root's interface getters answer with the global records and five with the mode's
// records: the very objects, so a change through one is seen through all.
TEST_F(ProjectContextTest, InterfaceGettersAnswerWithTheObjectsThatImplementThem) {
    ProjectContext& root = BuildRoot();
    using Getter = std::function<const void*(ProjectContext&)>;
    const auto object = [](const auto& service) { return dynamic_cast<const void*>(&service); };
    const std::vector<Getter> globalRecords = {
        [&](ProjectContext& r) { return object(r.Records().IAudioSettings()); },
        [&](ProjectContext& r) { return object(r.Records().IAbTestsDataProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IRotationDataProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IMechanicsDataProvider()); },
        [&](ProjectContext& r) { return object(r.Records().ICurrentDayDataProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IKeyResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IICoolnessDataProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IHiddenMagicPointsResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().ICrownResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IGdprDataProvider()); },
        [&](ProjectContext& r) { return object(r.Records().INoAdsDataProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IAdventureProgressProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IMysteryPageResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IMagicLevelResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().ILegendaryItemsResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IRareItemsResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().ICrystalResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IHardResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IIAPDataProvider()); },
        [&](ProjectContext& r) { return object(r.Records().ICompassResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IHammerResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IStatisticsDataProvider()); },
    };
    for (std::size_t index = 0; index < globalRecords.size(); ++index) {
        EXPECT_EQ(globalRecords[index](root), &root.Records().GlobalUserDataContainer())
            << "getter " << index;
    }
    const std::vector<Getter> modeRecords = {
        [&](ProjectContext& r) { return object(r.Records().ISoftResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IConeResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IElixirResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().ICardsResourceProvider()); },
        [&](ProjectContext& r) { return object(r.Records().IJettonsResourceProvider()); },
    };
    for (std::size_t index = 0; index < modeRecords.size(); ++index) {
        EXPECT_EQ(modeRecords[index](root), &root.Records().UserDataContainer()) << "getter " << index;
    }
    EXPECT_EQ(object(root.Platform().IScheduler()), &root.Platform().SchedulerService());
    EXPECT_EQ(object(root.Content().IAudioDataLoader()), &root.Content().AddressablesService());
}

// After a prepared progress has replaced the player's files the game quits; nothing of the steps
// after may read those files and write them back, nor may anything still buffered.
TEST_F(ProjectContextTest, ARestoredProgressEndsTheStartUpAndNothingIsWrittenAfterIt) {
    // Values an earlier run fetched, activated at this start.
    auto remoteConfig = std::make_shared<config::test_support::FakeRemoteConfigClient>();
    remoteConfig->status = config::RemoteFetchStatus::Success;
    remoteConfig->fetched =
        std::map<std::string, std::string>{{"restore_progress_prod", R"({"p1": {"42": ["device-1"]}})"}};
    ProjectContext& root = BuildRoot(remoteConfig);
    const std::string restoredStatistics = R"({"LoginCount":40})";
    ASSERT_TRUE(platform::device::FileSystem::WriteAllText(
        packaged_ / userdata::ProgressRestoreService::GetProgressFileName("42"),
        MakeZip({{"Progress/", ""},
                 {"Progress/statistics.json", restoredStatistics},
                 {"Progress/Main/", ""},
                 {"Progress/Main/persistent.json", R"({"Level":41})"}})));
    Write("statistics.json", R"({"LoginCount":3})");

    platform::task::Task<StartupOutcome> start = root.Initialize();
    ASSERT_TRUE(RunUntil([&start] { return start.IsCompleted(); }));

    EXPECT_EQ(start.GetResult(), StartupOutcome::Stopped);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(root.Platform().UserDataSaver().IsSaveFunctionalActive());
    EXPECT_EQ(Read("statistics.json"), restoredStatistics);
    EXPECT_FALSE(Read("installTime.json").has_value());

    // What the app does on its way out writes nothing either.
    root.Records().GlobalUserDataContainer().RequestSave();
    root.Platform().UserDataSaver().ForceSave();
    RunFrames(6 * 60);
    EXPECT_EQ(Read("statistics.json"), restoredStatistics);
    EXPECT_EQ(Read("Main/persistent.json"), R"({"Level":41})");
}

// A step that fails stops the start-up there: the failure is logged with its step, the game scene
// never loads, and a run that nobody watches quits with a failure code.
TEST_F(ProjectContextTest, AFailedStepKeepsTheGameFromStartingAndAHeadlessRunQuits) {
    // A current event id that is no directory name: the mode's records have nowhere to load from.
    events::EventsService::SetCurrentEventId("../Main");
    Boot();
    ASSERT_TRUE(RunUntil([] { return Application::IsQuitRequested(); }));

    EXPECT_EQ(Application::ExitCode(), StartFailedExitCode);
    EXPECT_TRUE(log_.Contains("\"UserDataContainer.Initialize\" failed", LogLevel::Error));
    EXPECT_FALSE(root_->IsInitialized());
    EXPECT_NE(scenes->GetScene("0.Bootstrap"), nullptr);
    EXPECT_EQ(scenes->GetScene("1.Game"), nullptr);
}

// The testers' overlay is there only when the run asks for it (a development
// build or the command-line switch, which the app turns into this template field).
TEST_F(ProjectContextTest, TheTestersOverlayIsBuiltOnlyWhenTheRunAsksForIt) {
    scenes->RegisterScene("Root", [](platform::engine::Scene&) {});
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        ProjectContext::Template rootTemplate = MakeTemplate();
        rootTemplate.ShowFpsOverlay = shown;
        scenes->LoadScene("Root");
        RunFrames(1);
        auto& root = scenes->ActiveScene()
                         ->CreateGameObject("ProjectContext")
                         .AddComponent<ProjectContext>(std::move(rootTemplate));
        root.InitializeBindings();
        EXPECT_EQ(root.Interface().FpsCounterAndInfo() != nullptr, shown);
        EXPECT_EQ(root.Owner().FindChild(std::string(ui::debug::FpsCounterAndInfo::ObjectName)) != nullptr,
                  shown);
    }
}

}  // namespace
}  // namespace tobrins::startup
