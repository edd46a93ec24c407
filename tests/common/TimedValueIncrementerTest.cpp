/*
 * Drives a counter that moves a big integer from a start to an end value in steps 50 ms apart,
 * after an optional delay. Start returns a task that advances with simulated frames of 1 ms, so
 * the number of frames run is the elapsed time in milliseconds. The fixture records each published
 * value as text, and the tests compare that whole sequence with the expected steps.
 */
#include "common/TimedValueIncrementer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/reactive/Disposable.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::common {
namespace {

using platform::numeric::BigInteger;

class TimedValueIncrementerTest : public platform::task::FrameLoopFixture {
protected:
    // Runs frames of 1 ms of game time until the task ends (or the limit is reached); the game time
    // it took, in milliseconds.
    int RunUntilDone(const platform::task::Task<>& task, int limitMilliseconds = 10000) {
        int elapsed = 0;
        // The limit keeps a task that never completes from hanging the test; the caller then sees
        // it in the returned time or in the recorded values.
        while (!task.IsCompleted() && elapsed < limitMilliseconds) {
            RunFrame(0.001);
            ++elapsed;
        }
        return elapsed;
    }

    void Record(const TimedValueIncrementer& incrementer) {
        // Subscribing delivers the current value at once, so a recording begins with the value
        // held at that moment, before any step.
        subscription_ = incrementer.Current().Subscribe(
            [this](const BigInteger& value) { values_.push_back(value.ToString()); });
    }

    std::vector<std::string> values_;
    platform::reactive::Disposable subscription_;
};

std::vector<std::string> Texts(std::initializer_list<int> values) {
    std::vector<std::string> texts;
    for (int value : values) {
        texts.push_back(std::to_string(value));
    }
    return texts;
}

TEST_F(TimedValueIncrementerTest, CountsInEvenStepsAndEndsExactlyOnTheTarget) {
    TimedValueIncrementer incrementer;
    incrementer.Initialize(100, 226, 1.3f, 0.9f);
    Record(incrementer);

    auto task = incrementer.Start();
    RunFrames(899, 0.001);
    EXPECT_EQ(incrementer.Current().Value(), BigInteger(100));  // still in the delay

    const int elapsed = RunUntilDone(task);

    std::vector<std::string> expected{"100"};
    // 1.3 s holds 26 steps, and 126 / 26 is cut to 4. 25 steps reach 200, and the last one jumps
    // the remaining 26 to land on 226.
    for (int value = 104; value <= 200; value += 4) {
        expected.push_back(std::to_string(value));
    }
    expected.push_back("226");
    EXPECT_EQ(values_, expected);
    EXPECT_EQ(task.Status(), platform::task::TaskStatus::Succeeded);
    // The delay and 25 waits of 50 ms: 2.15 s in all, give or take a frame.
    EXPECT_NEAR(899 + elapsed, 2150, 3);
}

TEST_F(TimedValueIncrementerTest, StepsAreTakenTowardsZeroWhenCountingDown) {
    TimedValueIncrementer incrementer;
    incrementer.Initialize(226, 100, 0.2f, 0.0f);  // 4 steps of (100 - 226) / 4 = -31
    Record(incrementer);

    auto task = incrementer.Start();
    RunUntilDone(task);

    // -126 / 4 is -31.5, cut to -31. Three steps reach 133, and the last covers the remaining 33.
    EXPECT_EQ(values_, Texts({226, 195, 164, 133, 100}));
}

TEST_F(TimedValueIncrementerTest, ADurationTooShortForOneStepJumpsToTheEnd) {
    for (const float duration : {0.049f, 0.01f}) {
        SCOPED_TRACE(duration);
        // Both durations share the fixture's list, so the first run's values must go before the
        // next recording.
        values_.clear();
        TimedValueIncrementer incrementer;
        incrementer.Initialize(0, 500, duration, 0.0f);
        Record(incrementer);

        auto task = incrementer.Start();

        // Both durations are below the 50 ms step, so Start finishes before it returns and no
        // frame is run.
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Status(), platform::task::TaskStatus::Succeeded);
        EXPECT_EQ(values_, Texts({0, 500}));
    }
}

TEST_F(TimedValueIncrementerTest, ADurationOrDelayThatIsNotPositiveFallsBackToOneSecondAndNoDelay) {
    TimedValueIncrementer incrementer;
    incrementer.Initialize(0, 40, 0.0f, -2.0f);  // one second: 20 steps of 2
    Record(incrementer);

    auto task = incrementer.Start();
    EXPECT_EQ(incrementer.Current().Value(), BigInteger(2));  // no delay: the first step at once
    const int elapsed = RunUntilDone(task);

    // The initial 0 plus 20 steps.
    EXPECT_EQ(values_.size(), 21u);
    EXPECT_EQ(values_.back(), "40");
    EXPECT_NEAR(elapsed, 950, 3);  // 19 waits of 50 ms
}

TEST_F(TimedValueIncrementerTest, StartingAgainCountsOnFromTheCurrentValue) {
    TimedValueIncrementer incrementer;
    incrementer.Initialize(0, 100, 0.2f, 0.0f);  // 4 steps of 25, 50 ms apart
    auto first = incrementer.Start();
    // The steps fall at 0 and 50 ms, so 60 frames give 25 and then 50; the third would come at 100
    // ms.
    RunFrames(60, 0.001);
    ASSERT_EQ(incrementer.Current().Value(), BigInteger(50));
    // Letting go of the task ends the first count. If it ran on, its own steps of 25 would mix
    // with the second run's values.
    first = {};  // stopped half way

    Record(incrementer);
    auto second = incrementer.Start();
    RunUntilDone(second);

    // 50 / 4 is cut to 12, so three steps reach 86 and the last adds 14.
    EXPECT_EQ(values_, Texts({50, 62, 74, 86, 100}));  // steps of (100 - 50) / 4
}

}  // namespace
}  // namespace tobrins::common
