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

    // What a frame's code reads of the touches: their phases in order.
    std::vector<TouchPhase> Seen() const {
        std::vector<TouchPhase> phases;
        for (const Touch& touch : touches_.Touches()) {
            phases.push_back(touch.phase);
        }
        return phases;
    }

    time::FrameClock clock_;
    PointerDevice device_;
    TouchInput touches_{device_};
};

using Phases = std::vector<TouchPhase>;

// The window reports its pointer before the frame clock moves on: a press, a move and a release
// reported between two frames are what the next frame sees, each in one frame, whether or not a
// frame read the touches in between; what was meant for a frame that passed unread is not shown
// late.
TEST_F(TouchInputTest, WhatTheDeviceReportsBetweenFramesIsWhatTheNextFrameSees) {
    clock_.Step(0.016);
    EXPECT_TRUE(Seen().empty());
    device_.Down({10.0f, 10.0f});
    EXPECT_TRUE(Seen().empty()) << "the frame that has begun is over for the device";

    clock_.Step(0.016);
    EXPECT_EQ(Seen(), Phases{TouchPhase::Began});
    EXPECT_EQ(touches_.Touches().front().position, (ui::Vector2{10.0f, 10.0f}));
    device_.Move({20.0f, 10.0f});
    clock_.Step(0.016);
    EXPECT_EQ(Seen(), Phases{TouchPhase::Moved});
    clock_.Step(0.016);
    EXPECT_EQ(Seen(), Phases{TouchPhase::Stationary});
    device_.Up({20.0f, 10.0f});
    clock_.Step(0.016);
    EXPECT_EQ(Seen(), Phases{TouchPhase::Ended}) << "the release is seen by the frame after it";
    clock_.Step(0.016);
    EXPECT_TRUE(Seen().empty());

    // A quick tap between two frames that nobody read ends in the next frame that reads.
    device_.Down({5.0f, 5.0f});
    clock_.Step(0.016);
    device_.Up({5.0f, 5.0f});
    clock_.Step(0.016);
    EXPECT_EQ(Seen(), Phases{TouchPhase::Ended});

    // A tap for a frame that nobody read is not seen late by a frame after it; a finger still down
    // is, where it is now.
    clock_.Step(0.016);
    device_.Down({7.0f, 7.0f});
    device_.Up({7.0f, 7.0f});
    device_.Down({8.0f, 8.0f}, 1);
    clock_.Step(0.016);
    clock_.Step(0.016);
    EXPECT_EQ(Seen(), Phases{TouchPhase::Stationary});
    EXPECT_EQ(touches_.Touches().front().fingerId, 1);
    device_.Up({8.0f, 8.0f}, 1);
    clock_.Step(0.016);
    EXPECT_EQ(Seen(), Phases{TouchPhase::Ended});

    // Losing the focus ends even what the device reported since the last frame.
    clock_.Step(0.016);
    device_.Down({1.0f, 1.0f});
    touches_.CancelAll();
    EXPECT_EQ(Seen(), Phases{TouchPhase::Canceled});
    clock_.Step(0.016);
    EXPECT_TRUE(Seen().empty()) << "no finger is left down";
}

class TouchInputFeedTest : public ::testing::Test {
protected:
    TouchInputFeedTest() { time::FrameClock::SetCurrent(&clock_); }
    ~TouchInputFeedTest() override { time::FrameClock::SetCurrent(nullptr); }

    void NextFrame() { clock_.Step(1.0 / 60.0); }

    time::FrameClock clock_;
};

// A window's events come in before the frame begins: a tap the device reported between two frames
// is seen by the next frame's readers (down, then ended), and is gone in the one after.
TEST_F(TouchInputFeedTest, ADevicesReportsBetweenFramesCountForTheNextFrame) {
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
TEST_F(TouchInputFeedTest, DirectFeedsCountForTheCurrentFrame) {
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
