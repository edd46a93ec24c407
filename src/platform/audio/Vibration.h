#pragma once

#include <cstdint>
#include <vector>

namespace tobrins::platform::audio {

struct VibrationRequest {
    std::int64_t milliseconds = 0;
    // Unscaled frame-clock seconds when it was asked for.
    double time = 0.0;

    friend bool operator==(const VibrationRequest&, const VibrationRequest&) = default;
};

// The device's vibrator. This machine has none, so requests are only recorded: a headless run
// and the tests can still tell when the game would have buzzed.
class Vibration {
public:
    // A duration that is not positive is refused with a warning.
    void Vibrate(std::int64_t milliseconds);

    const std::vector<VibrationRequest>& Requests() const { return requests_; }
    void Clear() { requests_.clear(); }

private:
    std::vector<VibrationRequest> requests_;
};

}  // namespace tobrins::platform::audio
