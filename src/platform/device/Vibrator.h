#pragma once

#include <cstdint>

namespace tobrins::platform::device {

// The device's vibrator. A desktop has none: its stand-in only counts the requests, so a run
// without a phone behaves as one whose vibrator is silent.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual void Vibrate(std::int64_t milliseconds) = 0;

protected:
    IVibrator() = default;
    IVibrator(const IVibrator&) = default;
    IVibrator& operator=(const IVibrator&) = default;
};

class DesktopVibrator final : public IVibrator {
public:
    void Vibrate(std::int64_t milliseconds) override;

    std::int64_t Requests() const { return requests_; }

private:
    std::int64_t requests_ = 0;
};

}  // namespace tobrins::platform::device
