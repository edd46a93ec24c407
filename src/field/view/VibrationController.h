#pragma once

#include <filesystem>

#include "field/view/VibrationActions.h"
#include "field/view/VibrationConfig.h"

namespace tobrins::platform::device {
class IVibrator;
}
namespace tobrins::platform::time {
class FrameClock;
}
namespace tobrins::userdata {
class IVibrationSettings;
}

namespace tobrins::field::view {

// Makes the device vibrate for a named action, honouring the player's vibration switch. At most
// one vibration starts every 0.1 s of frame time: requests inside that window are dropped, not
// queued, so a burst of fills in one frame vibrates once.
class VibrationController {
public:
    static constexpr double kRefractorySeconds = 0.1;
    // The built-in settings ("vibro"), among the resources the application carries.
    static constexpr const char* kResourceFileName = "vibro.json";

    // builtInResources: the directory of the application's own resources. The clock gives the
    // frame time; none means FrameClock::Current() at each call.
    VibrationController(userdata::IVibrationSettings& settings, platform::device::IVibrator& vibrator,
                        std::filesystem::path builtInResources,
                        const platform::time::FrameClock* clock = nullptr);

    // Reads the built-in settings; a missing or broken resource is logged and nothing vibrates.
    void Initialize();
    // For tests and callers that hold the text already.
    void Initialize(const VibrationConfig& config) { config_ = config; }

    bool IsVibrationEnabled() const;
    void SetIsVibrationEnabled(bool enabled);

    void Vibrate(VibrationActions action);

    const VibrationConfig& Config() const { return config_; }

private:
    double FrameTime() const;

    userdata::IVibrationSettings& settings_;
    platform::device::IVibrator& vibrator_;
    std::filesystem::path builtInResources_;
    const platform::time::FrameClock* clock_;
    VibrationConfig config_;
    double nextVibrateTime_ = 0.0;
};

}  // namespace tobrins::field::view
