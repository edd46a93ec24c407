/*
 * Tests the driver that runs a whole game loop inside a test: which services it makes current, how
 * it advances time, and how it looks up and reads objects by path. The first group builds its own
 * driver in each test or case, so frame counts start from the one frame the constructor runs. The
 * FindTest group takes its driver from a fixture that has already opened the sample view. The last
 * test checks the assertion helpers that turn driver results into test messages.
 */
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/animation/AnimatorManager.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/testing/DriverAssertions.h"
#include "platform/testing/GameDriver.h"
#include "platform/testing/SampleViewFixture.h"
#include "platform/time/FrameClock.h"
#include "platform/time/WallClock.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tobrins::platform::testing {
namespace {

using ::testing::HasSubstr;

TEST(GameDriverTest, IsTheCurrentFrameLoopWhileItLives) {
    // The addresses are taken before the driver exists, so that the end of the test can show the
    // same objects being current again once it is gone.
    const time::FrameClock* defaultClock = &time::FrameClock::Current();
    const time::WallClock* defaultWallClock = &time::WallClock::Current();
    const ui::EventSystem* defaultEvents = &ui::EventSystem::Current();
    {
        GameDriver driver;
        EXPECT_EQ(&time::FrameClock::Current(), &driver.Clock());
        EXPECT_EQ(&time::WallClock::Current(), &driver.WallClock());
        EXPECT_EQ(&task::MainLoopScheduler::Current(), &driver.Scheduler());
        EXPECT_EQ(&device::DeviceInfo::Current(), &driver.Device());
        EXPECT_EQ(&ui::EventSystem::Current(), &driver.Events());
        EXPECT_EQ(&engine::tween::TweenManager::Current(), &driver.Tweens());
        EXPECT_EQ(&engine::animation::AnimatorManager::Current(), &driver.Animators());
        // The first frame has run: the start scene is there to build in.
        EXPECT_EQ(driver.Loop().FrameCount(), 1);
        EXPECT_EQ(driver.ActiveScene().Name(), "Test");
        EXPECT_EQ(driver.Device().Screen(), (device::ScreenSize{1080, 1920}));
    }
    EXPECT_EQ(&time::FrameClock::Current(), defaultClock);
    EXPECT_EQ(&time::WallClock::Current(), defaultWallClock);
    EXPECT_EQ(&ui::EventSystem::Current(), defaultEvents);
}

TEST(GameDriverTest, TearsObjectsDownWhileItsServicesAreStillCurrent) {
    // A view that reads the clock on its way out must find the driver's.
    struct ReadsClockOnDestroy : engine::Behaviour {
        // The behaviour keeps a reference to the test's pointer and writes to it during teardown.
        // That pointer must therefore be declared outside the driver's block.
        explicit ReadsClockOnDestroy(const time::FrameClock*& seen) : seen_(seen) {}
        void OnDestroy() override { seen_ = &time::FrameClock::Current(); }
        const time::FrameClock*& seen_;
    };
    const time::FrameClock* seen = nullptr;
    const time::FrameClock* driverClock = nullptr;
    {
        GameDriver driver;
        driverClock = &driver.Clock();
        driver.ActiveScene().CreateGameObject("View").AddComponent<ReadsClockOnDestroy>(seen);
    }
    // Only the address is compared, since the driver's clock no longer exists here. Had OnDestroy
    // not run at all, seen would still be null and the check would fail.
    EXPECT_EQ(seen, driverClock);
}

TEST(GameDriverTest, RunSecondsRunsWholeFramesRoundingUp) {
    struct Case {
        double seconds;
        std::int64_t frames;
    };
    // Frames of 0.02 s: 0.1 is five frames exactly, however its sum rounds; 0.05 needs a third.
    const std::vector<Case> cases = {{0.1, 5},  {0.05, 3}, {0.02, 1}, {0.001, 1},
                                     {1.0, 50}, {0.0, 0},  {-1.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        GameDriver driver({.frameSeconds = 0.02});
        const std::int64_t framesBefore = driver.Loop().FrameCount();
        const double timeBefore = driver.Clock().Time();
        const auto wallBefore = driver.WallClock().UtcNow();

        EXPECT_EQ(driver.RunSeconds(c.seconds), c.frames);
        EXPECT_EQ(driver.Loop().FrameCount() - framesBefore, c.frames);
        // Time moves by whole frames and not by the seconds asked for: asking for 0.05 s moves the
        // clock by 0.06 s.
        EXPECT_NEAR(driver.Clock().Time() - timeBefore, 0.02 * static_cast<double>(c.frames), 1e-9);
        // The wall clock follows the simulated frames, not the machine's time.
        const std::chrono::duration<double> wallElapsed = driver.WallClock().UtcNow() - wallBefore;
        EXPECT_NEAR(wallElapsed.count(), 0.02 * static_cast<double>(c.frames), 1e-6);
    }
}

TEST(GameDriverTest, RunSecondsRefusesTimesThatAreNotFinite) {
    GameDriver driver;
    const log::ScopedLogCapture log;
    // Neither infinity nor NaN gives a number of frames to run. The call returns 0, leaves the
    // loop at the constructor's single frame and logs one warning each time.
    EXPECT_EQ(driver.RunSeconds(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(driver.RunSeconds(std::nan("")), 0);
    EXPECT_EQ(driver.Loop().FrameCount(), 1);
    EXPECT_EQ(log.Count(log::LogLevel::Warning), 2u);
}

TEST(GameDriverTest, WallClockStartsWhereAsked) {
    const auto start = std::chrono::sys_days{std::chrono::year{2030} / 6 / 15};
    GameDriver driver({.frameSeconds = 0.5, .wallClockStart = start});
    // The constructor's frame has passed.
    EXPECT_EQ(time::WallClock::Current().UtcNow() - start, std::chrono::milliseconds(500));
}

TEST(GameDriverTest, RunUntilStopsAsSoonAsTheConditionHolds) {
    struct Case {
        const char* name;
        int holdsAfterFrames;  // -1: never
        int maxFrames;
        bool result;
        std::int64_t framesRun;
    };
    // Together the rows fix when the condition is looked at: before the first frame, so one that
    // already holds costs none, and after each frame including the last allowed one. With 10
    // allowed frames a condition that holds after the 10th still counts, while with 25 one that
    // needs 26 does not.
    const std::vector<Case> cases = {
        {"already true", 0, 10, true, 0},
        {"true after three frames", 3, 10, true, 3},
        {"true after the last allowed frame", 10, 10, true, 10},
        {"never true", -1, 25, false, 25},
        {"true only after the limit", 26, 25, false, 25},
        {"no frames allowed", 1, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDriver driver;
        const std::int64_t start = driver.Loop().FrameCount();
        const auto ran = [&] { return driver.Loop().FrameCount() - start; };
        // The first half of the condition is needed for the -1 row, because ran() >= -1 would hold
        // from the start.
        const bool result = driver.RunUntil(
            [&] { return c.holdsAfterFrames >= 0 && ran() >= c.holdsAfterFrames; }, c.maxFrames);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(ran(), c.framesRun);
    }
}

class FindTest : public fixtures::SampleViewTest {};

TEST_F(FindTest, FailuresNameTheMissingStep) {
    struct Case {
        const char* path;
        const char* message;
    };
    // Each message is a part of the full text and names the step where the walk stopped, not just
    // the whole path. In the second row the first three steps are found, so the error speaks of
    // Label and its missing child.
    const std::vector<Case> cases = {
        {"SampleView/Nope", "'SampleView' has no child 'Nope' (its children: Title, Icon, OkButton)"},
        {"SampleView/OkButton/Label/Deeper", "'SampleView/OkButton/Label' has no child 'Deeper'"},
        {"Elsewhere/Title", "nothing named 'Elsewhere' in the scenes Test, DontDestroyOnLoad"},
        // Only roots: Title is not one.
        {"/Title", "nothing named 'Title' among the roots"},
        {"SampleView//Title", "has an empty step"},
        {"", "has an empty step"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Result<engine::GameObject*> found = driver.Find(c.path);
        EXPECT_FALSE(Found(found));
        EXPECT_THAT(found.Error(), HasSubstr(c.message));
        // Every read and action passes the reason on.
        EXPECT_THAT(driver.TextOf(c.path).Error(), HasSubstr(c.message));
        // The same reason travels in three forms: as the error of a read, as the message of an
        // action, and as the exception thrown by Get.
        EXPECT_THAT(driver.Click(c.path).message, HasSubstr(c.message));
        try {
            driver.Get(c.path);
            // Reached when Get returns instead of throwing. It records a failure without ending
            // the loop, so the remaining paths are still tried.
            ADD_FAILURE() << "Get found something";
        } catch (const DriverError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST_F(FindTest, FindsAcrossScenesPreferringActiveObjects) {
    // A hidden copy made first, as a closed popup left in place would be.
    engine::GameObject& hidden = driver.Scenes().PersistentScene().CreateGameObject("Popup");
    hidden.CreateChild("Label");
    hidden.SetActive(false);
    engine::GameObject& shown = driver.Scenes().PersistentScene().CreateGameObject("Popup");
    shown.CreateChild("Label");

    // Both popups have the same path, and the hidden one was created first. The active one must
    // win in spite of that order, for a plain path as well as for one that starts at the roots.
    EXPECT_EQ(driver.Find("Popup/Label"), shown.Children().front());
    EXPECT_EQ(driver.Find("/Popup"), &shown);
    shown.SetActive(false);
    // With none active the first one is found, and reads as inactive.
    EXPECT_EQ(driver.Find("Popup/Label"), hidden.Children().front());
    EXPECT_EQ(driver.IsActive("Popup/Label"), false);
    // Objects of the loaded scene come first.
    EXPECT_EQ(driver.Find("SampleView/Title"), driver.Get("SampleView").Children().front());
}

TEST_F(FindTest, ReadsNameTheComponentTheyNeed) {
    struct Case {
        const char* read;
        std::string error;
        const char* expected;
    };
    // The view's root is a canvas: no text, image or control of its own.
    const std::string root = "SampleView";
    // The reads run while this table is being built, and the loop only compares the stored errors.
    // Sprite and fill need an Image, while colour asks for the more general Graphic. The last row
    // fails on its path, before any component matters.
    const std::vector<Case> cases = {
        {"TextOf", driver.TextOf(root).Error(), "'SampleView' has no Text"},
        {"SpriteOf", driver.SpriteOf(root).Error(), "'SampleView' has no Image"},
        {"FillOf", driver.FillOf(root).Error(), "'SampleView' has no Image"},
        {"ColorOf", driver.ColorOf(root).Error(), "'SampleView' has no Graphic"},
        {"IsInteractable", driver.IsInteractable(root).Error(), "'SampleView' has no Selectable"},
        {"ScreenPointOf", driver.ScreenPointOf("SampleView/Title/Nope").Error(),
         "'SampleView/Title' has no child"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(c.error, HasSubstr(c.expected)) << c.read;
    }
    // Component returns a reference and has no way to hand back an error, so it throws where the
    // reads return a failed result.
    EXPECT_THROW(driver.Component<ui::Text>(root), DriverError);
    // A read without a value never equals a value, so a typo cannot pass for "false".
    EXPECT_FALSE(driver.IsActive("SampleView/Nope") == false);
}

TEST_F(FindTest, ReadsFollowChanges) {
    driver.Get("SampleView").SetActive(false);
    // Title's own flag is not touched. IsActive tells whether the object is active in the
    // hierarchy, so switching the parent off and on changes the answer for the child.
    EXPECT_EQ(driver.IsActive("SampleView/Title"), false);
    driver.Get("SampleView").SetActive(true);
    EXPECT_EQ(driver.IsActive("SampleView/Title"), true);

    // 0.25 has an exact binary form, so the value can be compared without a tolerance.
    driver.Component<ui::Image>("SampleView/Icon").SetFillAmount(0.25f);
    EXPECT_EQ(driver.FillOf("SampleView/Icon"), 0.25f);
    driver.Component<ui::Image>("SampleView/Icon").SetSprite(std::nullopt);
    EXPECT_EQ(driver.SpriteOf("SampleView/Icon"), "");
}

TEST(DriverAssertionsTest, FailuresCarryTheDriversMessage) {
    // The result is stored instead of being passed to EXPECT_TRUE, so a failing helper can be
    // examined without failing this test.
    const ::testing::AssertionResult failed = Succeeded(ActionResult::Failed("'Overlay' lies over it"));
    EXPECT_FALSE(failed);
    EXPECT_THAT(failed.message(), HasSubstr("'Overlay' lies over it"));
    EXPECT_TRUE(Succeeded(ActionResult::Done("landed")));

    // The failed result carries an error and no bool, and Found has to bring that error into the
    // assertion's message.
    const ::testing::AssertionResult missing = Found(Result<bool>::Failure("no object 'X'"));
    EXPECT_FALSE(missing);
    EXPECT_THAT(missing.message(), HasSubstr("no object 'X'"));
}

}  // namespace
}  // namespace tobrins::platform::testing
