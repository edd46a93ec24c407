/*
 * Checks a component that runs coroutines for as long as its game object lives. A routine may
 * finish by itself, be stopped when the object is destroyed, or fail with an exception that is
 * logged while the others go on. The tests advance frames by hand and watch a counter and an exit
 * flag that the routine writes to.
 */
#include "common/RoutineRunner.h"

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/Waits.h"

namespace tobrins::common {
namespace {

using platform::task::Task;

// Runs its action when destroyed: tells whether a stopped routine's frame was let go.
struct OnExit {
    std::function<void()> action;
    ~OnExit() { action(); }
};

// Both references point into the calling test, so those variables must outlive the routine. The
// guard sits in the coroutine's frame and sets the flag on a normal end as well as when a waiting
// frame is destroyed.
Task<> CountFrames(int frames, int& progress, bool& exited) {
    OnExit guard{[&exited] { exited = true; }};
    for (int i = 0; i < frames; ++i) {
        co_await platform::task::NextFrame();
        ++progress;
    }
}

class RoutineRunnerTest : public platform::engine::testing::EngineTest {
protected:
    RoutineRunner& AddRunner() {
        scenes->RegisterScene("Root", [](platform::engine::Scene&) {});
        scenes->LoadScene("Root");
        // A frame is run after loading so that the scene is active when the object is created in
        // it.
        RunFrames(1);
        object_ = &scenes->ActiveScene()->CreateGameObject("ProjectContext");
        return object_->AddComponent<RoutineRunner>();
    }

    platform::engine::GameObject* object_ = nullptr;
};

TEST_F(RoutineRunnerTest, ARoutineRunsToItsEndOnTheRunner) {
    RoutineRunner& runner = AddRunner();
    int progress = 0;
    bool exited = false;

    runner.StartRoutine(CountFrames(3, progress, exited));
    EXPECT_EQ(runner.RunningRoutines(), 1u);
    // Two frames more than the routine needs, so an extra step past 3 would be noticed.
    RunFrames(5);

    EXPECT_EQ(progress, 3);
    EXPECT_TRUE(exited);
    EXPECT_EQ(runner.RunningRoutines(), 0u);
}

TEST_F(RoutineRunnerTest, DestroyingTheRunnersObjectStopsItsRoutinesWhereTheyWait) {
    RoutineRunner& runner = AddRunner();
    int progress = 0;
    bool exited = false;
    runner.StartRoutine(CountFrames(100, progress, exited));
    // Leaves the routine waiting in the middle of its 100 steps when its object is destroyed.
    RunFrames(2);

    scenes->Destroy(*object_);
    RunFrames(1);  // the object goes at the end of this frame
    EXPECT_TRUE(exited);
    // The count is read after the stop; the frames that follow must not raise it.
    const int reached = progress;
    RunFrames(3);

    EXPECT_EQ(progress, reached);
    EXPECT_LT(progress, 100);
}

TEST_F(RoutineRunnerTest, ARoutineThatFailsIsLoggedAndTheOthersGoOn) {
    platform::log::ScopedLogCapture capture;
    RoutineRunner& runner = AddRunner();
    int progress = 0;
    bool exited = false;
    // The lambda captures nothing, which matters because the closure is gone once this statement
    // ends while the coroutine lives on. The throw comes after the first wait, so it happens
    // during a later frame and not inside StartRoutine.
    runner.StartRoutine([]() -> Task<> {
        co_await platform::task::NextFrame();
        throw std::runtime_error("restore failed");
    }());
    runner.StartRoutine(CountFrames(3, progress, exited));

    RunFrames(5);

    EXPECT_TRUE(capture.Contains("restore failed", platform::log::LogLevel::Exception));
    EXPECT_EQ(progress, 3);
}

}  // namespace
}  // namespace tobrins::common
