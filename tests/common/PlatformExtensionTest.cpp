/*
 * Checks the helpers that reach outside game code: quitting, logging an authorization error,
 * raising an exception later on the main loop, and reading the package's version code. The
 * deferred exception depends on a current clock and scheduler, which the fixture installs and then
 * drives by hand frame by frame. Logged output is caught by a capture object, so the exception is
 * observed as a log entry and not as a throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/BuildVersionExtension.h"
#include "common/PlatformExtension.h"
#include "platform/engine/Application.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/time/FrameClock.h"

namespace tobrins::common {
namespace {

using platform::engine::Application;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::task::FramePhase;
using platform::task::MainLoopScheduler;
using platform::time::FrameClock;

TEST(PlatformExtensionTest, QuitGameAsksTheMainLoopToStop) {
    // The request is static state shared by the process, so it is reset before the test and again
    // after it.
    Application::ResetQuitRequest();
    PlatformExtension::QuitGame();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Application::ExitCode(), 0);
    Application::ResetQuitRequest();
}

TEST(PlatformExtensionTest, AuthorizationDiagnosticsAreErrorsWithTheirPrefix) {
    ScopedLogCapture log;
    PlatformExtension::AuthorizationDiagnosticLogError("token expired");
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Messages()[0].text, "AuthorizationDiagnosticError> token expired");
}

// Installs its own clock and scheduler as the current ones, and clears both pointers before these
// members are destroyed.
class ThrowExceptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameClock::SetCurrent(&clock_);
        MainLoopScheduler::SetCurrent(&scheduler_);
    }
    void TearDown() override {
        MainLoopScheduler::SetCurrent(nullptr);
        FrameClock::SetCurrent(nullptr);
    }

    void RunFrame() {
        // Time has to move before the phases run, so that work waiting on the clock sees the new
        // time within the same frame.
        clock_.Step(0.1);
        scheduler_.RunPhase(FramePhase::Update);
        scheduler_.RunPhase(FramePhase::LateUpdate);
        scheduler_.RunPhase(FramePhase::EndOfFrame);
    }

    FrameClock clock_;
    MainLoopScheduler scheduler_;
};

TEST_F(ThrowExceptionTest, RaisesOnTheMainLoopHalfASecondLater) {
    ScopedLogCapture log;
    PlatformExtension::ThrowException(std::make_exception_ptr(std::runtime_error("deferred failure")));
    // A null exception must be ignored, which the extra frames at the end confirm.
    PlatformExtension::ThrowException(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Exception), 0u) << "raised inside the caller's flow";

    int frames = 0;
    // The limit of 20 frames ends the loop should the exception not arrive.
    while (log.Count(LogLevel::Exception) == 0 && frames < 20) {
        RunFrame();
        ++frames;
    }
    // Frames of 0.1 s: the clock has passed 0.5 s at the sixth (five steps of 0.1 fall just short).
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 6);
    ASSERT_EQ(log.Count(LogLevel::Exception), 1u);
    EXPECT_NE(log.Messages().back().details.find("deferred failure"), std::string::npos);

    // One more second of frames, twice the delay, gives the null call time to show any effect.
    for (int i = 0; i < 10; ++i) {
        RunFrame();
    }
    EXPECT_EQ(log.Count(LogLevel::Exception), 1u) << "the null exception raised something";
}

TEST(BuildVersionExtensionTest, HasNoVersionCodeOutsideAnAndroidPackage) {
    EXPECT_THROW(BuildVersionExtension::GetBundleVersionCode(), std::runtime_error);
}

}  // namespace
}  // namespace tobrins::common
