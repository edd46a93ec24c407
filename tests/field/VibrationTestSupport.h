#pragma once

#include "userdata/IVibrationSettings.h"

namespace tobrins::field::view::test_support {

// The vibration switch held in memory, counting its writes (each one a save of the record).
class MemoryVibrationSettings final : public userdata::IVibrationSettings {
public:
    bool IsVibrationEnabled() const override { return enabled; }
    void SetIsVibrationEnabled(bool value) override {
        enabled = value;
        ++writes;
    }
    bool enabled = true;
    int writes = 0;
};

}  // namespace tobrins::field::view::test_support
