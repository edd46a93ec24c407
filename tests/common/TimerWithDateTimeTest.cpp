/*
 * Exercises a countdown that advances one second for each event of a tick stream, and the small
 * state value it publishes, made of a duration and the progress so far. No wall clock is involved:
 * the fixture owns the stream, and a test moves time by sending ticks. Observers receive the
 * current state on subscribing, then one state and one ratio per tick until the end. The countdown
 * can end by ticking out, by added time, by a forced finish or by disposal, and the tests pin down
 * what each publishes, whether it completes the stream, and that the tick handler is gone
 * afterwards.
 */
#include "common/TimerWithDateTime.h"

#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::common {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::reactive::Disposable;
using platform::reactive::Subject;
using platform::reactive::Unit;
using std::chrono::seconds;

TimerState State(int durationSeconds, int progressSeconds) {
    return TimerState{seconds(durationSeconds), seconds(progressSeconds)};
}

TEST(TimerStateTest, LeftTimeFinishAndCappedProgress) {
    const TimerState state = State(10, 4);
    EXPECT_EQ(state.LeftTime(), seconds(6));
    EXPECT_FALSE(state.IsFinished());
    EXPECT_EQ(state.AddProgress(seconds(3)), State(10, 7));
    EXPECT_EQ(state.AddProgress(seconds(6)), State(10, 10));
    EXPECT_EQ(state.AddProgress(seconds(60)), State(10, 10));
    // Adding this to 4 s would overflow the tick count, so the cap has to be applied without
    // forming the plain sum.
    EXPECT_EQ(state.AddProgress(TimeSpan::max()), State(10, 10));
    EXPECT_TRUE(State(10, 10).IsFinished());
    // A state may be built with progress beyond its duration; it counts as finished, so the test
    // is not for equality.
    EXPECT_TRUE(State(10, 12).IsFinished());
    EXPECT_FALSE((TimerState{seconds(10), seconds(10) - TimeSpan(1)}).IsFinished());  // one tick left
}

TEST(TimerStateTest, ProgressRatio) {
    EXPECT_FLOAT_EQ(State(10, 4).ProgressRatio(), 0.4f);
    EXPECT_FLOAT_EQ(State(10, 10).ProgressRatio(), 1.0f);
    // No duration means nothing to wait for, not a division by zero.
    EXPECT_FLOAT_EQ(State(0, 0).ProgressRatio(), 1.0f);
}

class TimerWithDateTimeTest : public ::testing::Test {
protected:
    TimerWithDateTime MakeTimer(int durationSeconds, int progressSeconds) {
        return TimerWithDateTime(start, seconds(durationSeconds), seconds(progressSeconds), ticks);
    }

    // Both streams are recorded, but completions counts the end of the state stream alone.
    // Subscribing delivers the current state and ratio immediately, so each list starts with one
    // entry.
    void Observe(TimerWithDateTime& timer) {
        stateSubscription = timer.ObserveTimerChange().Subscribe(
            [this](const TimerState& s) { states.push_back(s); }, [this] { ++completions; });
        progressSubscription =
            timer.ObserveProgressChange().Subscribe([this](float p) { progress.push_back(p); });
    }

    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ticks.OnNext();
        }
    }

    const DateTime start = DateTime(seconds(1'700'000'000));
    // Declared before the subscriptions, so it is destroyed after them. Timers made in a test body
    // are gone before either.
    Subject<Unit> ticks;
    std::vector<TimerState> states;
    std::vector<float> progress;
    int completions = 0;
    Disposable stateSubscription;
    Disposable progressSubscription;
};

TEST_F(TimerWithDateTimeTest, ConstructionStoresTheSpanAndPublishesTheInitialStateToNewSubscribers) {
    TimerWithDateTime timer = MakeTimer(10, 4);
    EXPECT_EQ(timer.StartDate(), start);
    EXPECT_EQ(timer.EndDate(), start + seconds(10));
    EXPECT_EQ(timer.InitialState(), State(10, 4));
    EXPECT_EQ(timer.CurrentState(), State(10, 4));
    Observe(timer);
    EXPECT_EQ(states, std::vector<TimerState>{State(10, 4)});
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_FLOAT_EQ(progress[0], 0.4f);

    // Before StartTimer the timer is not listening, so these ticks change nothing.
    Tick(3);  // not started
    EXPECT_EQ(states.size(), 1u);
}

TEST_F(TimerWithDateTimeTest, StartedTimerPublishesEachSecondAndEndsWhenTheSpanHasPassed) {
    TimerWithDateTime timer = MakeTimer(10, 4);
    Observe(timer);
    timer.StartTimer();
    Tick(5);
    // The initial state plus one for each of the five ticks.
    EXPECT_EQ(states, (std::vector<TimerState>{State(10, 4), State(10, 5), State(10, 6), State(10, 7),
                                               State(10, 8), State(10, 9)}));
    const std::vector<float> expected = {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    ASSERT_EQ(progress.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(progress[i], expected[i]);
    }
    EXPECT_FALSE(timer.IsCompleted());

    // Progress was 4 at the start, so the sixth tick reaches 10 and ends the countdown. Observers
    // get the completion instead of a state with progress 10, and must read CurrentState for it.
    Tick();  // six seconds after the start
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(states.size(), 6u);  // the end state is held, not published
    EXPECT_EQ(timer.CurrentState(), State(10, 10));
    // The timer drops its tick handler as it ends, which is why the later ticks cannot move it.
    EXPECT_FALSE(ticks.HasObservers());

    Tick(3);
    EXPECT_EQ(timer.CurrentState(), State(10, 10));
    EXPECT_EQ(states.size(), 6u);

    // A late subscriber learns only that the countdown is over.
    int lateCompletions = 0;
    std::vector<TimerState> lateStates;
    // A subscriber usually gets the current state first; after the end it gets just the
    // completion, during the Subscribe call.
    timer.ObserveTimerChange().Subscribe([&](const TimerState& s) { lateStates.push_back(s); },
                                         [&] { ++lateCompletions; });
    EXPECT_TRUE(lateStates.empty());
    EXPECT_EQ(lateCompletions, 1);
}

TEST_F(TimerWithDateTimeTest, StartingTwiceDoesNotDoubleTheTicks) {
    TimerWithDateTime timer = MakeTimer(10, 0);
    timer.StartTimer();
    timer.StartTimer();
    Tick(2);
    // Two handlers would have advanced the progress to 4.
    EXPECT_EQ(timer.CurrentState(), State(10, 2));
}

TEST_F(TimerWithDateTimeTest, TimerWithNothingLeftEndsAtStart) {
    TimerWithDateTime timer = MakeTimer(10, 10);
    Observe(timer);
    // With progress equal to the duration there is nothing to count, so the timer completes inside
    // this call and needs no tick.
    timer.StartTimer();
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ticks.HasObservers());
}

TEST_F(TimerWithDateTimeTest, PassedTimeBeyondTheEndPublishesTheFinishedStateOnceAndEnds) {
    TimerWithDateTime timer = MakeTimer(10, 3);
    timer.StartTimer();
    Observe(timer);
    // Removes the state delivered on subscribing, leaving what AddPassedTime publishes.
    states.clear();
    timer.AddPassedTime(seconds(20));
    // 3 + 20 is capped at 10. Here the finished state is published before the end, unlike when the
    // last tick ends the countdown.
    EXPECT_EQ(states, std::vector<TimerState>{State(10, 10)});
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_EQ(completions, 1);
    Tick(2);
    EXPECT_EQ(states.size(), 1u);
}

TEST_F(TimerWithDateTimeTest, PassedTimeShortOfTheEndAdvancesQuietlyAndTicksOnForWhatIsLeft) {
    TimerWithDateTime timer = MakeTimer(10, 2);
    timer.StartTimer();
    Tick();  // progress 3
    Observe(timer);
    states.clear();
    timer.AddPassedTime(seconds(4));  // progress 7, three seconds left
    EXPECT_EQ(timer.CurrentState(), State(10, 7));
    // A jump that does not reach the end sends no state, so observers learn of it from the next
    // tick, which reports 8.
    EXPECT_TRUE(states.empty());
    Tick(2);
    EXPECT_EQ(states, (std::vector<TimerState>{State(10, 8), State(10, 9)}));
    EXPECT_FALSE(timer.IsCompleted());
    Tick();
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_EQ(ticks.ObserverCount(), 0u);
}

TEST_F(TimerWithDateTimeTest, ForceFinishEndsWithOrWithoutCompletingTheStreams) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        // The fixture's counter outlives each round of the loop, so it starts from zero for each
        // timer.
        completions = 0;
        TimerWithDateTime timer = MakeTimer(10, 0);
        Observe(timer);
        timer.StartTimer();
        Tick(3);
        timer.ForceFinish(complete);
        EXPECT_TRUE(timer.IsCompleted());
        EXPECT_TRUE(timer.ForceFinished());
        // A forced finish freezes the progress at 3 and does not move it to the duration. With
        // false, IsCompleted is true although observers never hear of a completion.
        EXPECT_EQ(timer.BeforeForceFinishState(), State(10, 3));
        EXPECT_EQ(timer.CurrentState(), State(10, 3));
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_FALSE(ticks.HasObservers());

        // Created after the first ForceFinish, so the two warnings counted come from the two calls
        // below.
        ScopedLogCapture log;
        timer.AddPassedTime(seconds(2));
        // Asking for completion now comes too late: after ForceFinish(false) the observers still
        // get none.
        timer.ForceFinish(true);
        EXPECT_EQ(timer.CurrentState(), State(10, 3));
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
        EXPECT_TRUE(log.Contains("Timer is already disposed:false or completed:true"));
    }
}

TEST_F(TimerWithDateTimeTest, DisposedTimerNeverTicksAgain) {
    TimerWithDateTime timer = MakeTimer(10, 0);
    Observe(timer);
    timer.StartTimer();
    Tick();
    timer.Dispose();
    EXPECT_TRUE(timer.IsDisposed());
    EXPECT_FALSE(ticks.HasObservers());
    EXPECT_EQ(completions, 0);  // disposing releases subscribers without completing them

    ScopedLogCapture log;
    timer.AddPassedTime(seconds(1));
    // Disposal is final: StartTimer does not attach to the ticks again, so the progress stays at
    // 1.
    timer.StartTimer();
    Tick(3);
    EXPECT_EQ(timer.CurrentState(), State(10, 1));
    EXPECT_TRUE(log.Contains("Timer is already disposed:true or completed:false"));
}

TEST_F(TimerWithDateTimeTest, DestroyedTimerLeavesNoTickHandler) {
    {
        TimerWithDateTime timer = MakeTimer(10, 0);
        timer.StartTimer();
    }
    EXPECT_FALSE(ticks.HasObservers());
    // A handler left behind would now run on a timer that no longer exists.
    Tick();
}

}  // namespace
}  // namespace tobrins::common
