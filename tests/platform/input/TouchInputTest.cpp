#include <vector>

#include <gtest/gtest.h>

#include "platform/input/PointerDevice.h"
#include "platform/input/TouchInput.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::input {
namespace {

class TouchInputTest : public ::testing::Test {
protected:
    TouchInputTest() { time::FrameClock::SetCurrent(&clock_); }
    ~TouchInputTest() override { time::FrameClock::SetCurrent(nullptr); }

    void NextFrame() { clock_.Step(1.0 / 60.0); }

    time::FrameClock clock_;
};

// A window's events come in before the frame begins: a tap the device reported between two frames
// is seen by the next frame's readers (down, then ended), and is gone in the one after.
TEST_F(TouchInputTest, ADevicesReportsBetweenFramesCountForTheNextFrame) {
    PointerDevice device;
    TouchInput touches(device);
    NextFrame();
    EXPECT_TRUE(touches.Touches().empty());

    device.Down({10.0f, 20.0f});
    NextFrame();
    ASSERT_EQ(touches.Touches().size(), 1U);
    EXPECT_EQ(touches.Touches().front().phase, TouchPhase::Began);

    device.Move({12.0f, 22.0f});
    NextFrame();
    ASSERT_EQ(touches.Touches().size(), 1U);
    EXPECT_EQ(touches.Touches().front().phase, TouchPhase::Moved);
    NextFrame();
    EXPECT_EQ(touches.Touches().front().phase, TouchPhase::Stationary) << "held still";

    device.Up({12.0f, 22.0f});
    NextFrame();
    ASSERT_EQ(touches.Touches().size(), 1U) << "the lift is the frame's to read";
    EXPECT_EQ(touches.Touches().front().phase, TouchPhase::Ended);
    EXPECT_EQ(touches.Touches().front().position, (ui::Vector2{12.0f, 22.0f}));
    NextFrame();
    EXPECT_TRUE(touches.Touches().empty()) << "gone a frame later";

    // A whole tap between two frames: its end is what the next frame reads.
    device.Down({5.0f, 5.0f});
    device.Up({5.0f, 5.0f});
    NextFrame();
    ASSERT_EQ(touches.Touches().size(), 1U);
    EXPECT_EQ(touches.Touches().front().phase, TouchPhase::Ended);
}

// Fed directly (tests), a touch counts for the frame it is fed in.
TEST_F(TouchInputTest, DirectFeedsCountForTheCurrentFrame) {
    TouchInput touches;
    NextFrame();
    touches.Press(0, {1.0f, 1.0f});
    touches.Release(0, {1.0f, 1.0f});
    ASSERT_EQ(touches.Touches().size(), 1U);
    EXPECT_EQ(touches.Touches().front().phase, TouchPhase::Ended);
    NextFrame();
    EXPECT_TRUE(touches.Touches().empty());
}

}  // namespace
}  // namespace tobrins::platform::input
