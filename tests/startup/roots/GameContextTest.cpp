#include "startup/roots/GameContext.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "common/UILocale.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/FilledEntity.h"
#include "field/LevelStateProvider.h"
#include "field/MiningService.h"
#include "field/MysteryBarrel.h"
#include "field/Rock.h"
#include "field/Shaft.h"
#include "field/ShaftWorkService.h"
#include "field/Worker.h"
#include "platform/engine/Application.h"
#include "platform/json/Json.h"
#include "platform/log/LogLevel.h"
#include "platform/log/Logger.h"
#include "startup/FirstLoadInfo.h"
#include "startup/LogHandler.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/StartupSequence.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"
#include "ui/balloons/AdvancedBalloon.h"
#include "ui/balloons/BalloonManager.h"
#include "ui/window/WindowCloseReason.h"
#include "ui/window/WindowController.h"
#include "ui/window/events/EventRatingWindowProvider.h"
#include "ui/window/events/IEventRatingWindowController.h"

namespace tobrins::startup {
namespace {

using platform::engine::Application;
using platform::engine::GameObject;
using platform::log::LogLevel;

class GameContextTest : public test_support::RootsFixture {
protected:
    std::weak_ptr<GameObject> GameObjectOfScene() const {
        GameContext* game = Game();
        return game == nullptr ? std::weak_ptr<GameObject>() : game->Owner().Weak();
    }
};

// The scene goes while its start still waits (for the bundles, for a frame): the start stops there
// and never reaches services that the teardown has disposed.
TEST_F(GameContextTest, ATeardownWhileTheStartWaitsStopsTheStart) {
    Boot();
    // The scene is unloaded from the frame its root starts in, once the start waits.
    bool startWasWaiting = false;
    bool bundlesWereSwitching = false;
    scenes->RegisterScene("1.Game", [&](platform::engine::Scene& scene) {
        // Another mode's bundles take a few frames to load.
        root_->Content().AddressablesService().SetCurrentEventType(common::EventType::Desert);
        auto& game = scene.CreateGameObject("GameContext").AddComponent<GameContext>();
        Record(scene.CreateGameObject("Unloader"), "unloader")
            .On(platform::engine::BehaviourCallback::Start, [&](auto&) {
                startWasWaiting = game.StartSteps() != nullptr && game.StartSteps()->IsRunning();
                bundlesWereSwitching = root_->Content().AddressablesService().IsLoadingBundles();
                scenes->LoadScene("Elsewhere");
            });
    });
    scenes->RegisterScene("Elsewhere", [](platform::engine::Scene&) {});
    ASSERT_TRUE(RunUntil([this] { return scenes->GetScene("Elsewhere") != nullptr; }));
    ASSERT_TRUE(startWasWaiting);
    ASSERT_TRUE(bundlesWereSwitching);
    ASSERT_EQ(Game(), nullptr);
    RunFrames(30);

    EXPECT_EQ(GameContext::Instance(), nullptr);
    EXPECT_TRUE(root_->Platform().FirstLoadInfo().IsFirstLoad().Value());
    EXPECT_FALSE(log_.Contains("The game scene is ready"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);

    // The bundle switch the start had asked for went on to its end: the next scene gets its own.
    EXPECT_FALSE(root_->Content().AddressablesService().IsLoadingBundles());
    root_->Content().AddressablesService().SetCurrentEventType(common::EventType::Main);
    scenes->RegisterScene("1.Game", [](platform::engine::Scene& scene) {
        scene.CreateGameObject("GameContext").AddComponent<GameContext>();
    });
    scenes->LoadScene("1.Game");
    EXPECT_TRUE(RunUntil([this] { return GameReady(); }));
}

// Loading the game scene again (a switch of mode) builds a new scene root, whose start ends the
// reload; the first-load flag stays cleared. The level as the player left it is written into the
// records on the way out and put on the new scene's field.
TEST_F(GameContextTest, AReloadBuildsAFreshSceneRootThatEndsTheReload) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    const std::weak_ptr<GameObject> first = GameObjectOfScene();
    field::Field& field = Game()->Field().Field();
    const std::size_t rocks = field.GetAll<field::Rock>().size();
    ASSERT_GT(rocks, 0u);
    field.RemoveFromField(field.GetAll<field::Rock>().front(), 0);

    platform::task::Task<> reload =
        root_->Reload().ReloadService().ReloadWithEventId("Main", common::EventType::Main);
    EXPECT_TRUE(root_->Reload().ReloadService().IsReloading());
    ASSERT_TRUE(RunUntil([&] { return first.expired() && GameReady(); }));

    EXPECT_TRUE(reload.IsCompleted());
    reload.GetResult();
    EXPECT_FALSE(root_->Reload().ReloadService().IsReloading());
    EXPECT_FALSE(root_->Platform().FirstLoadInfo().IsFirstLoad().Value());
    EXPECT_EQ(GameContext::Instance(), Game());
    EXPECT_EQ(Game()->Field().Field().GetAll<field::Rock>().size(), rocks - 1);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

// The game scene has a balloon canvas whose manager opens the shared balloon; the scene that a
// reload brings makes its own, which takes over.
TEST_F(GameContextTest, EachGameSceneOpensBalloonsOnItsOwnCanvas) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ui::balloons::BalloonManager* first = ui::balloons::BalloonManager::Instance();
    ASSERT_NE(first, nullptr);
    ui::balloons::AdvancedBalloon* balloon = ui::balloons::BalloonManager::OpenBalloon(
        {100.0f, 200.0f, 0.0f}, ui::balloons::BalloonDirection::Up, "Hi");
    ASSERT_NE(balloon, nullptr);
    RunFrames(3);
    EXPECT_TRUE(balloon->IsShown());
    EXPECT_EQ(balloon->Text()->LocalizedValue(), "Hi");

    const std::weak_ptr<GameObject> scene = GameObjectOfScene();
    platform::task::Task<> reload =
        root_->Reload().ReloadService().ReloadWithEventId("Main", common::EventType::Main);
    ASSERT_TRUE(RunUntil([&] { return scene.expired() && GameReady(); }));
    EXPECT_NE(ui::balloons::BalloonManager::Instance(), nullptr);
    EXPECT_NE(ui::balloons::BalloonManager::OpenBalloon({100.0f, 200.0f, 0.0f},
                                                        ui::balloons::BalloonDirection::Up, "Hi"),
              nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

// A fresh player who has bought nothing is marked non-paying as soon as the rewards can be paid,
// before anything of the scene reads the flag.
TEST_F(GameContextTest, TheNonPayingFlagIsSetRightAfterTheRewardSystem) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    const auto& steps = Game()->StartSteps()->Steps();
    const auto rewards = std::find_if(steps.begin(), steps.end(), [](const StartupStep& step) {
        return step.Name == "RewardSystem.Initialize";
    });
    ASSERT_NE(rewards, steps.end());
    ASSERT_NE(std::next(rewards), steps.end());
    EXPECT_EQ(std::next(rewards)->Name, "UserPaymentCriteriaCalculateService.Initialize");
    EXPECT_EQ(root_->Records().GlobalUserDataContainer().Statistics().ReadOnly().IsNonpayingUser, 1);
    EXPECT_TRUE(log_.Contains("IsNonpayingUser[FLAG FOR MYSTERY BARREL] SET TO: 1"));
}

// The scene's window stack builds the rating window's controller, which opens the window from the
// default pack over the scene's services, and the window closes again.
TEST_F(GameContextTest, TheSceneOpensTheEventRatingWindow) {
    using ui::window::events::EventRatingWindowProvider;
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ui::window::WindowController& windows = Game()->Windows().WindowController();
    auto controller = windows.CreateController<ui::window::events::IEventRatingWindowController>();
    ASSERT_NE(controller, nullptr);
    platform::task::Task<> shown = controller->Show(true);
    RunFrames(30);
    ASSERT_TRUE(shown.IsCompleted());
    shown.GetResult();
    controller.reset();
    EventRatingWindowProvider* window = nullptr;
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(window));
    EXPECT_TRUE(window->IsCrownTabOpen());
    window->Close(ui::window::WindowCloseReason::CloseButtonClick);
    RunFrames(30);
    EXPECT_FALSE(windows.IsWindowOpenedOfType<EventRatingWindowProvider>());
    for (const auto& message : log_.Messages()) {
        EXPECT_LT(message.level, LogLevel::Error) << message.text;
    }
}

// An exception logged while the scene runs carries the scene's state: the level, what stands on the
// field and what the level state counts.
TEST_F(GameContextTest, AnExceptionLogCarriesTheStateOfTheField) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    std::string snapshot;
    const LogHandler::Token token =
        root_->Platform().LogHandler().AddAnyErrorLog([&](const LogDictionary& parameters) {
            if (const auto found = parameters.find("str_value2"); found != parameters.end()) {
                snapshot = found->second.AsString();
            }
        });
    Game()->Field().LevelStateProvider().LevelState()->BoughtWorkersCount = 3;

    platform::log::Logger::Exception(std::runtime_error("broken"), "Test");
    root_->Platform().LogHandler().RemoveAnyErrorLog(token);

    const platform::json::Value facts = platform::json::Parse(snapshot);
    ASSERT_TRUE(facts.IsObject()) << snapshot;
    const auto fact = [&](const char* key) {
        const platform::json::Value* value = facts.Find(key);
        EXPECT_NE(value, nullptr) << key << " is missing from " << snapshot;
        return value == nullptr ? platform::json::Value() : *value;
    };
    EXPECT_TRUE(fact("IsLevelLoaded").AsBool());
    EXPECT_EQ(fact("Workers").AsInt64(),
              static_cast<std::int64_t>(Game()->Field().Field().GetAll<field::Worker>().size()));
    EXPECT_EQ(fact("MysteryBarrels").AsInt64(),
              static_cast<std::int64_t>(Game()->Field().Field().GetAll<field::MysteryBarrel>().size()));
    EXPECT_FALSE(fact("LevelStateIsNull").AsBool());
    EXPECT_EQ(fact("BoughtWorkersCount").AsInt64(), 3);
    EXPECT_GT(fact("Workers").AsInt64(), 0);
}

// Nobody touches the game: the tobrins of the first level find the rock next to them and dig it,
// frame after frame, from the scene's own tick.
TEST_F(GameContextTest, TheMineDigsByItself) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    field::Field& field = Game()->Field().Field();
    ASSERT_FALSE(field.GetAll<field::Worker>().empty());
    const std::size_t rocks = field.GetAll<field::Rock>().size();
    ASSERT_GT(rocks, 0u);
    // What the rock has given way so far: a rock dug out counts whole, a rock in work by its fill.
    const auto dug = [&] {
        float fill = static_cast<float>(rocks - field.GetAll<field::Rock>().size());
        for (const auto& rock : field.GetAll<field::Rock>()) {
            fill += rock->FillRatio();
        }
        return fill;
    };
    const auto anyTobrinMines = [&] {
        for (const auto& worker : field.GetAll<field::Worker>()) {
            std::shared_ptr<field::FilledEntity> target;
            if (Game()->Mining().MiningService().TryGetMinedEntity(*worker, target)) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(anyTobrinMines));
    const float before = dug();

    RunFrames(5 * 60);

    EXPECT_GT(dug(), before);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

// An automated shaft pays by itself: over a few minutes of the scene's own ticks the coins rise
// fill after fill, and the records are saved with them.
TEST_F(GameContextTest, AnAutomatedShaftPaysCoinsByItself) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    std::shared_ptr<field::Shaft> shaft;
    for (const auto& candidate : Game()->Field().Field().GetAll<field::Shaft>()) {
        if (candidate->Type() != common::ShaftType::Smithy) {
            shaft = candidate;
            break;
        }
    }
    ASSERT_NE(shaft, nullptr);
    shaft->SetIsActivated(true);
    shaft->SetIsAutomated(true);
    Game()->Field().EntityStateChanged().Dispatch(shaft);
    ASSERT_TRUE(Game()->Level().ShaftWorkService().IsWorking(*shaft));
    const auto coins = [this] { return root_->Records().UserDataContainer().SoftReadOnly().Value(); };
    const platform::numeric::BigInteger start = coins();

    RunFrames(60 * 60);
    const platform::numeric::BigInteger afterOneMinute = coins();
    RunFrames(2 * 60 * 60);

    EXPECT_GT(afterOneMinute, start);
    EXPECT_GT(coins(), afterOneMinute);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

// A card the player unlocks while the scene runs counts for the tobrins' damage like the others:
// raising it rebinds every tobrin, so their fill rates follow.
TEST_F(GameContextTest, ACardUnlockedDuringTheSceneRebindsTheTobrins) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    userdata::CardContainer& cards = root_->Records().UserDataContainer().CardContainer();
    std::string lockedId;
    for (const std::string& id : cards.Keys()) {
        if (cards[id].State() == userdata::LockingState::Locked) {
            lockedId = id;
            break;
        }
    }
    ASSERT_FALSE(lockedId.empty());
    int rebound = 0;
    auto subscription = Game()->Mining().MiningService().WorkerRemovedFromEntityStream().Subscribe(
        [&](const std::shared_ptr<field::Worker>&) { ++rebound; });
    ASSERT_TRUE(RunUntil([this] {
        for (const auto& worker : Game()->Field().Field().GetAll<field::Worker>()) {
            std::shared_ptr<field::FilledEntity> target;
            if (Game()->Mining().MiningService().TryGetMinedEntity(*worker, target)) {
                return true;
            }
        }
        return false;
    }));

    cards.TryUnlockCard(lockedId);
    rebound = 0;
    cards.GetItemSafe(lockedId).Level = 1;

    EXPECT_GT(rebound, 0);
    subscription.Dispose();
}

// Without a global root the scene cannot start: the failure is logged with its step, the scene
// never ticks, a run that nobody watches quits, and the teardown passes over what was never built.
TEST_F(GameContextTest, ASceneWithoutAGlobalRootFailsItsStartAndTearsDownCleanly) {
    scenes->RegisterScene("1.Game", [](platform::engine::Scene& scene) {
        scene.CreateGameObject("GameContext")
            .AddComponent<GameContext>(GameContext::Settings{StartFailedExitCode});
    });
    scenes->RegisterScene("Elsewhere", [](platform::engine::Scene&) {});
    scenes->LoadScene("1.Game");
    RunFrames(3);

    ASSERT_NE(Game(), nullptr);
    EXPECT_FALSE(Game()->IsInitialized());
    EXPECT_TRUE(log_.Contains("GameContext> Step 1 \"Link\" failed", LogLevel::Error));
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Application::ExitCode(), StartFailedExitCode);

    scenes->LoadScene("Elsewhere");
    RunFrames(1);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_FALSE(log_.Contains("Dispose of"));
}

}  // namespace
}  // namespace tobrins::startup
