/*
 * Loads the built-in vibration settings and passes requests for an action on to the device.
 * Initialize must fill the config first, since with an empty one each request ends in a logged
 * error. A request then has to pass the player's switch, the time window and the duration lookup,
 * in that order, before the vibrator is called.
 */
#include "field/view/VibrationController.h"

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "platform/device/Vibrator.h"
#include "platform/log/Logger.h"
#include "platform/time/FrameClock.h"
#include "userdata/IVibrationSettings.h"

namespace tobrins::field::view {

namespace {

const platform::log::FeatureLog& VibrationControllerLog() {
    static const platform::log::FeatureLog log("Vibration");
    return log;
}

}  // namespace

VibrationController::VibrationController(userdata::IVibrationSettings& settings,
                                         platform::device::IVibrator& vibrator,
                                         std::filesystem::path builtInResources,
                                         const platform::time::FrameClock* clock)
    : settings_(settings),
      vibrator_(vibrator),
      builtInResources_(std::move(builtInResources)),
      clock_(clock) {}

void VibrationController::Initialize() {
    const std::filesystem::path path = builtInResources_ / kResourceFileName;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        VibrationControllerLog().Error("The vibration settings \"{}\" are missing; nothing will vibrate",
                                       path.string());
        // Clears what an earlier Initialize may have loaded, so a failed reload does not go on
        // with old durations.
        config_ = {};
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    config_ = VibrationConfig::Parse(text.str());
}

bool VibrationController::IsVibrationEnabled() const {
    return settings_.IsVibrationEnabled();
}

void VibrationController::SetIsVibrationEnabled(bool enabled) {
    // An unchanged value is neither written to the settings nor logged.
    if (enabled == settings_.IsVibrationEnabled()) {
        return;
    }
    settings_.SetIsVibrationEnabled(enabled);
    VibrationControllerLog().Log("Vibration is enabled: {}", enabled);
}

void VibrationController::Vibrate(VibrationActions action) {
    if (!settings_.IsVibrationEnabled()) {
        return;
    }
    const double now = FrameTime();
    // The comparison is strict, so a request exactly at the end of the window passes: after a
    // vibration at 5.0 the next may start at 5.1, while one at 5.05 is dropped.
    if (now < nextVibrateTime_) {
        return;
    }
    const auto found = config_.AndroidVibrationSettings.find(action);
    if (found == config_.AndroidVibrationSettings.end()) {
        // A missing entry must not stop the caller's frame; the action just stays still.
        VibrationControllerLog().Error("The vibration settings have no duration for \"{}\"", NameOf(action));
        return;
    }
    // The window opens only here, so an action without a duration does not block another one
    // requested in the same frame.
    nextVibrateTime_ = now + kRefractorySeconds;
    vibrator_.Vibrate(found->second);
}

double VibrationController::FrameTime() const {
    return (clock_ != nullptr ? *clock_ : platform::time::FrameClock::Current()).Time();
}

}  // namespace tobrins::field::view
