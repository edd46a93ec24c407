#include "startup/roots/EntryPoint.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::startup {
namespace {

using platform::engine::Application;
using platform::engine::GameObject;
using platform::engine::Scene;
using platform::log::LogLevel;
using platform::task::TaskCompletionSource;

// The boot scene with its entry point over a start-up that the test completes, and an empty game
// scene.
class EntryPointTest : public platform::engine::testing::EngineTest {
protected:
    void Boot(std::optional<int> exitCodeOnFailure = std::nullopt) {
        scenes->RegisterScene("0.Bootstrap", [this, exitCodeOnFailure](Scene& scene) {
            EntryPoint::Settings settings;
            settings.LogFilter = LogLevel::Log;
            settings.ExitCodeOnFailure = exitCodeOnFailure;
            settings.Bootstrap = [this](GameObject& root) {
                ++bootstraps;
                rootObject = root.Weak();
                return startup.Task();
            };
            scene.CreateGameObject("EntryPoint").AddComponent<EntryPoint>(settings);
        });
        scenes->RegisterScene("1.Game", [](Scene&) {});
        scenes->LoadScene("0.Bootstrap");
        RunFrames(6);
    }

    bool GameSceneLoaded() const { return scenes->GetScene("1.Game") != nullptr; }

    platform::log::ScopedLogCapture log;
    TaskCompletionSource<StartupOutcome> startup;
    int bootstraps = 0;
    std::weak_ptr<GameObject> rootObject;
};

TEST_F(EntryPointTest, TheGameSceneLoadsOneFrameAfterTheStartUpSucceeded) {
    Boot();
    ASSERT_EQ(bootstraps, 1);
    ASSERT_FALSE(rootObject.expired());
    EXPECT_EQ(rootObject.lock()->GetScene().Name(), "DontDestroyOnLoad");
    RunFrames(5);
    EXPECT_FALSE(GameSceneLoaded());

    startup.TrySetResult(StartupOutcome::Completed);
    RunFrames(1);
    EXPECT_FALSE(GameSceneLoaded());
    RunFrames(1);
    EXPECT_TRUE(GameSceneLoaded());
    EXPECT_EQ(scenes->GetScene("0.Bootstrap"), nullptr);
    // The root lives on across the load.
    EXPECT_FALSE(rootObject.expired());
    EXPECT_EQ(bootstraps, 1);
}

struct EntryFailureCase {
    const char* name;
    std::optional<int> exitCode;
};

class EntryPointFailureTest : public EntryPointTest,
                              public ::testing::WithParamInterface<EntryFailureCase> {};

// A failed start-up never reaches the game scene. A run that nobody watches quits with the code it
// was given instead of waiting for ever; otherwise the boot scene stays with its loading window.
TEST_P(EntryPointFailureTest, AFailedStartUpNeverLoadsTheGame) {
    Boot(GetParam().exitCode);
    startup.TrySetException(std::make_exception_ptr(std::runtime_error("no disk")));
    RunFrames(5);

    EXPECT_FALSE(GameSceneLoaded());
    EXPECT_NE(scenes->GetScene("0.Bootstrap"), nullptr);
    EXPECT_TRUE(log.Contains("Startup> The start-up failed", LogLevel::Error));
    EXPECT_TRUE(log.Contains("no disk", LogLevel::Error));
    EXPECT_EQ(Application::IsQuitRequested(), GetParam().exitCode.has_value());
    EXPECT_EQ(Application::ExitCode(), GetParam().exitCode.value_or(0));
}

INSTANTIATE_TEST_SUITE_P(Runs, EntryPointFailureTest,
                         ::testing::Values(EntryFailureCase{"Headless", 3},
                                           EntryFailureCase{"Windowed", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryPointTest, AStartUpThatEndedEarlyDoesNotLoadTheGame) {
    Boot(3);
    startup.TrySetResult(StartupOutcome::Stopped);
    RunFrames(5);
    EXPECT_FALSE(GameSceneLoaded());
    // The step that stopped the start-up asked for its own quit; this one adds none.
    EXPECT_FALSE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace tobrins::startup
