/*
 * Drives a PointerDevice with calls that come out of order or carry bad coordinates, and compares
 * the samples it publishes with an exact list. The listener is subscribed before the first call,
 * so a call without a sample in the list was dropped. One test covers the repaired sequence per
 * pointer, the other the multi-touch switch.
 */
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/PointerDevice.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::input {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(PointerDeviceTest, PassesOnAConsistentSequencePerPointer) {
    log::ScopedLogCapture capture;
    PointerDevice device;
    std::vector<PointerSample> samples;
    device.Samples().Subscribe([&](const PointerSample& sample) { samples.push_back(sample); });
    // Move and Up take no button, so their samples repeat the one their Down named: right for the
    // first gesture, then left, the default, from the press at (30, 40) on.
    const auto right = ui::PointerButton::Right;

    device.Move({1.0f, 1.0f});  // hovering: no gesture
    device.Up({1.0f, 1.0f});    // nothing was down
    device.Down({kNaN, 5.0f});  // refused
    device.Down({10.0f, 20.0f}, 0, right);
    device.Move({12.0f, 22.0f});
    device.Move({std::numeric_limits<float>::infinity(), 0.0f});  // refused
    // The refused infinite move left the last position at (12, 22), so the forced release is
    // reported there, ahead of the new press: one call, two samples.
    device.Down({30.0f, 40.0f});                                  // still down: released where it was first
    device.Down({50.0f, 60.0f}, 1);
    // Read while pointer 1 is down; once lifted, a pointer has no position, as the checks on
    // pointer 0 below show.
    EXPECT_EQ(device.Position(1), (ui::Vector2{50.0f, 60.0f}));
    device.Up({kNaN, kNaN}, 1);  // lifts where it last was
    device.Up({31.0f, 41.0f});

    EXPECT_EQ(samples, (std::vector<PointerSample>{
                           {PointerPhase::Down, {10.0f, 20.0f}, 0, right},
                           {PointerPhase::Move, {12.0f, 22.0f}, 0, right},
                           {PointerPhase::Up, {12.0f, 22.0f}, 0, right},
                           {PointerPhase::Down, {30.0f, 40.0f}, 0, ui::PointerButton::Left},
                           {PointerPhase::Down, {50.0f, 60.0f}, 1, ui::PointerButton::Left},
                           {PointerPhase::Up, {50.0f, 60.0f}, 1, ui::PointerButton::Left},
                           {PointerPhase::Up, {31.0f, 41.0f}, 0, ui::PointerButton::Left},
                       }));
    EXPECT_FALSE(device.IsDown(0));
    EXPECT_EQ(device.Position(0), std::nullopt);
    // The count is exact, so one warning more or fewer fails the test even when the samples still
    // match.
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 3u);
}

// With multi-touch off a second finger is ignored for its whole gesture, even when it lifts after
// the first one; once no pointer is down, any pointer may press again.
TEST(PointerDeviceTest, WithMultiTouchOffOnlyTheFirstPointerDownIsFollowed) {
    // The switch is static and outlives this device, so it is turned back on before the checks for
    // the tests that run later.
    PointerDevice::SetMultiTouchEnabled(false);
    PointerDevice device;
    std::vector<PointerSample> samples;
    device.Samples().Subscribe([&](const PointerSample& sample) { samples.push_back(sample); });

    device.Down({1.0f, 1.0f}, 0);
    device.Down({5.0f, 5.0f}, 1);
    device.Move({6.0f, 6.0f}, 1);
    device.Up({1.0f, 1.0f}, 0);
    // Pointer 0 has already lifted here, yet this lift is dropped because the press it belongs to
    // was never passed on.
    device.Up({6.0f, 6.0f}, 1);
    device.Down({7.0f, 7.0f}, 1);
    device.Up({7.0f, 7.0f}, 1);
    PointerDevice::SetMultiTouchEnabled(true);

    const auto left = ui::PointerButton::Left;
    EXPECT_EQ(samples, (std::vector<PointerSample>{
                           {PointerPhase::Down, {1.0f, 1.0f}, 0, left},
                           {PointerPhase::Up, {1.0f, 1.0f}, 0, left},
                           {PointerPhase::Down, {7.0f, 7.0f}, 1, left},
                           {PointerPhase::Up, {7.0f, 7.0f}, 1, left},
                       }));
}

}  // namespace
}  // namespace tobrins::platform::input
