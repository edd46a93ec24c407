#pragma once

#include <gtest/gtest.h>

#include "platform/task/MainLoopScheduler.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::task {

// A frame clock and a scheduler of the test's own, installed as current, and a frame runner that
// follows the main loop's order of phases.
class FrameLoopFixture : public ::testing::Test {
protected:
    FrameLoopFixture() {
        time::FrameClock::SetCurrent(&clock_);
        MainLoopScheduler::SetCurrent(&scheduler_);
    }
    ~FrameLoopFixture() override {
        MainLoopScheduler::SetCurrent(nullptr);
        time::FrameClock::SetCurrent(nullptr);
    }

    void RunFrame(double delta = 1.0 / 60.0) {
        BeginFrame(delta);
        scheduler_.RunPhase(FramePhase::Update);
        scheduler_.RunPhase(FramePhase::LateUpdate);
        scheduler_.RunPhase(FramePhase::EndOfFrame);
    }
    void RunFrames(int count, double delta = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            RunFrame(delta);
        }
    }
    // Starts a frame without running its phases, for tests that act "during Update callbacks".
    void BeginFrame(double delta = 1.0 / 60.0) { clock_.Step(delta); }

    time::FrameClock clock_;
    MainLoopScheduler scheduler_;
};

}  // namespace tobrins::platform::task
