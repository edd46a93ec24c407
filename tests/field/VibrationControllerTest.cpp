/*
 * Checks how the vibration controller turns a game action into one duration sent to the device.
 * Initialize takes a parsed config or reads the resource file from the build directory; Vibrate
 * then looks the action up in the Android table, subject to the enabled switch and a minimum gap
 * between vibrations. The fixture supplies in-memory settings, a recording vibrator and a clock
 * that the tests step by hand.
 */
#include "field/view/VibrationController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "field/VibrationTestSupport.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/device/Vibrator.h"
#include "platform/time/FrameClock.h"

namespace tobrins::field::view {
namespace {

class RecordingVibrator final : public platform::device::IVibrator {
public:
    void Vibrate(std::int64_t milliseconds) override { durations.push_back(milliseconds); }
    std::vector<std::int64_t> durations;
};

class VibrationControllerTest : public ::testing::Test {
protected:
    VibrationControllerTest() : controller(settings, vibrator, scratch.Path() / "build", &clock) {}

    void WriteResource(const std::string& text) {
        std::filesystem::create_directories(scratch.Path() / "build");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test calls Initialize.
        std::ofstream(scratch.Path() / "build" / VibrationController::kResourceFileName) << text;
    }

    // Its own directory for every run: the tests run side by side in separate processes.
    platform::device::test_support::TemporaryDirectory scratch;
    test_support::MemoryVibrationSettings settings;
    RecordingVibrator vibrator;
    platform::time::FrameClock clock;
    // Declared last, since its constructor is given the settings, the vibrator, the directory and
    // the clock built above it.
    VibrationController controller;
};

TEST_F(VibrationControllerTest, ReadsTheDurationsAndStylesPerActionFromTheResource) {
    // A style can be written by name or by number: here 4 is read as Heavy.
    WriteResource(R"({"IOSVibrationSettings": {"ObstacleMined": "Light", "BigObstacleMined": 4},
                      "AndroidVibrationSettings": {"ObstacleMined": 25, "BigObstacleMined": 70}})");
    controller.Initialize();

    EXPECT_EQ(controller.Config().IOSVibrationSettings.at(VibrationActions::ObstacleMined),
              IosActions::Light);
    EXPECT_EQ(controller.Config().IOSVibrationSettings.at(VibrationActions::BigObstacleMined),
              IosActions::Heavy);
    controller.Vibrate(VibrationActions::BigObstacleMined);
    EXPECT_EQ(vibrator.durations, (std::vector<std::int64_t>{70}));
}

TEST_F(VibrationControllerTest, AtMostOneVibrationStartsInATenthOfASecond) {
    controller.Initialize(VibrationConfig::Parse(R"({"AndroidVibrationSettings": {"ObstacleMined": 30}})"));
    clock.Step(1.0);

    controller.Vibrate(VibrationActions::ObstacleMined);
    controller.Vibrate(VibrationActions::ObstacleMined);  // the same frame: dropped
    clock.Step(0.05);
    controller.Vibrate(VibrationActions::ObstacleMined);  // still inside the window
    // Now 0.11 after the first vibration, so a new one may start. The call dropped at 0.05 did not
    // restart the window: counted from there, 0.06 would still be too early.
    clock.Step(0.06);
    controller.Vibrate(VibrationActions::ObstacleMined);

    EXPECT_EQ(vibrator.durations, (std::vector<std::int64_t>{30, 30}));
}

TEST_F(VibrationControllerTest, TheSwitchOffSilencesAndOnlyAChangeIsWritten) {
    controller.Initialize(VibrationConfig::Parse(R"({"AndroidVibrationSettings": {"ObstacleMined": 30}})"));
    controller.SetIsVibrationEnabled(true);
    EXPECT_EQ(settings.writes, 0);

    controller.SetIsVibrationEnabled(false);
    controller.Vibrate(VibrationActions::ObstacleMined);

    EXPECT_EQ(settings.writes, 1);
    EXPECT_FALSE(controller.IsVibrationEnabled());
    EXPECT_TRUE(vibrator.durations.empty());
}

TEST_F(VibrationControllerTest, AnActionMissingFromTheSettingsDoesNotVibrateNorHoldTheNextOneBack) {
    controller.Initialize(
        VibrationConfig::Parse(R"({"AndroidVibrationSettings": {"BigObstacleMined": 80}})"));

    // Both calls fall in the same frame. Had the missing action opened the time window, the 80
    // would have been dropped.
    controller.Vibrate(VibrationActions::ObstacleMined);
    controller.Vibrate(VibrationActions::BigObstacleMined);

    EXPECT_EQ(vibrator.durations, (std::vector<std::int64_t>{80}));
}

TEST_F(VibrationControllerTest, BrokenOrMissingSettingsVibrateNothing) {
    // The last row fails entry by entry: a negative duration, an unknown action and a text in
    // place of a number are each left out, which leaves the table empty.
    const std::vector<std::string> documents = {
        "",
        "not json",
        "[1, 2]",
        R"({"AndroidVibrationSettings": [30]})",
        R"({"AndroidVibrationSettings": {"ObstacleMined": -5, "Unknown": 10, "BigObstacleMined": "long"}})",
    };
    for (const auto& document : documents) {
        SCOPED_TRACE(document);
        WriteResource(document);
        controller.Initialize();
        controller.Vibrate(VibrationActions::ObstacleMined);
        controller.Vibrate(VibrationActions::BigObstacleMined);
        EXPECT_TRUE(controller.Config().AndroidVibrationSettings.empty());
    }
    // Takes the file away as well, so this Initialize finds none. The check on the durations
    // covers the calls of the loop too.
    std::filesystem::remove_all(scratch.Path() / "build");
    controller.Initialize();
    controller.Vibrate(VibrationActions::ObstacleMined);
    EXPECT_TRUE(vibrator.durations.empty());
}

TEST(VibrationContentTest, TheDefaultPackVibratesForEveryAction) {
    test_support::MemoryVibrationSettings settings;
    RecordingVibrator vibrator;
    platform::time::FrameClock clock;
    VibrationController controller(settings, vibrator,
                                   std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / "build", &clock);
    controller.Initialize();
    for (const auto action : {VibrationActions::ObstacleMined, VibrationActions::BigObstacleMined}) {
        // Moves past the window, or the second action would be dropped for coming too soon after
        // the first.
        clock.Step(1.0);
        controller.Vibrate(action);
    }
    EXPECT_EQ(vibrator.durations.size(), 2u);
}

}  // namespace
}  // namespace tobrins::field::view
