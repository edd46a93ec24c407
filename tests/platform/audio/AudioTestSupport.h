#pragma once

#include <gtest/gtest.h>

#include "platform/audio/NullAudioOutput.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::audio::testing {

// A frame clock of the test's own, stepped by hand, and the recording output.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() { time::FrameClock::SetCurrent(&clock); }
    ~AudioTest() override { time::FrameClock::SetCurrent(nullptr); }

    // Quarter seconds add up exactly, so the step at which a clip ends is certain.
    void Advance(double seconds) {
        for (double left = seconds; left > 1e-9; left -= 0.25) {
            clock.Step(0.25);
        }
    }

    time::FrameClock clock;
    NullAudioOutput output;
};

}  // namespace tobrins::platform::audio::testing
