/*
 * Drives a timer that counts the events of a tick source, with no real time involved, and
 * publishes its interval when the count reaches it. The fixture owns the source and a list of
 * published values, so a test can compare what the timer says of itself with what its owner is
 * told. The number of observers on the source shows whether the timer has let go of its
 * subscription.
 */
#include "common/SimpleTimer.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::common {
namespace {

using platform::reactive::Disposable;
using platform::reactive::Subject;
using platform::reactive::Unit;

class SimpleTimerTest : public ::testing::Test {
protected:
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ticks.OnNext();
        }
    }

    // Replaces the subscription held before, so one fixture records one timer at a time. Values
    // published before this call are not in the list.
    void Record(SimpleTimer& timer) {
        subscription =
            timer.CompletedStream().Subscribe([this](std::int64_t value) { completed.push_back(value); });
    }

    // The timers are locals of the test bodies, so they are destroyed before this source.
    Subject<Unit> ticks;
    std::vector<std::int64_t> completed;
    Disposable subscription;
};

// With an interval of 3 the third tick publishes 3, and the timer then stands stopped at 0 with
// its tick subscription released. IsCompleted is false again afterwards, so an owner must rely on
// the stream to learn of the completion.
TEST_F(SimpleTimerTest, RunCompletesOnceAtTheIntervalThenResetsAndStops) {
    SimpleTimer timer(3, ticks);
    Record(timer);
    EXPECT_FALSE(timer.IsRunning());
    Tick(5);  // not started: nothing counts
    EXPECT_EQ(timer.Current(), 0);

    timer.Start();
    EXPECT_TRUE(timer.IsRunning());
    Tick(2);
    EXPECT_EQ(timer.Current(), 2);
    EXPECT_TRUE(completed.empty());
    Tick();
    EXPECT_EQ(completed, std::vector<std::int64_t>{3});
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.Current(), 0);
    EXPECT_FALSE(timer.IsCompleted());
    EXPECT_FALSE(ticks.HasObservers());

    Tick(5);  // stays stopped until its owner starts it again
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(timer.Current(), 0);
}

TEST_F(SimpleTimerTest, OwnerCanRestartFromTheCompletionHandler) {
    SimpleTimer timer(2, ticks);
    // Restarts while the completion is still being published. A stop or reset made after the
    // announcement would undo this restart; instead ticks 2 and 4 each complete a run of 2.
    auto restart = timer.CompletedStream().Subscribe([&timer](std::int64_t) { timer.Restart(2); });
    Record(timer);
    timer.Start();
    Tick(4);
    EXPECT_EQ(completed, (std::vector<std::int64_t>{2, 2}));
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(ticks.ObserverCount(), 1u);  // one tick subscription, never doubled
}

TEST_F(SimpleTimerTest, StartingTwiceKeepsOneTickSubscription) {
    SimpleTimer timer(10, ticks);
    timer.Start();
    timer.Start();
    Tick();
    // A second subscription would count the one tick twice and give 2.
    EXPECT_EQ(timer.Current(), 1);
}

// Stop is a pause: 4 ticks, 3 ignored ones and 1 more give 5. Only a reset or a restart sets the
// count back.
TEST_F(SimpleTimerTest, StopKeepsTheCountAndStartGoesOn) {
    SimpleTimer timer(10, ticks);
    timer.Start();
    Tick(4);
    timer.Stop();
    Tick(3);
    EXPECT_EQ(timer.Current(), 4);
    EXPECT_FALSE(timer.IsRunning());
    timer.Start();
    Tick();
    EXPECT_EQ(timer.Current(), 5);
}

TEST_F(SimpleTimerTest, ZeroIntervalIsCompletedAtOnceAndAnnouncesOnlyWhenAsked) {
    SimpleTimer timer(0, ticks);
    Record(timer);
    // The count 0 has already reached the interval 0, without a start and without an announcement.
    EXPECT_TRUE(timer.IsCompleted());

    timer.ResetInterval(0, false);
    EXPECT_TRUE(completed.empty());
    timer.Start();
    timer.ResetInterval(0, true);
    EXPECT_EQ(completed, std::vector<std::int64_t>{0});
    EXPECT_TRUE(timer.IsRunning());  // an instant announcement neither stops nor resets
    EXPECT_TRUE(timer.IsCompleted());

    completed.clear();
    Tick();  // a running zero-length timer completes on its next tick and stays completed
    EXPECT_EQ(completed, std::vector<std::int64_t>{0});
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(SimpleTimerTest, NegativeIntervalIsStoredAsZero) {
    SimpleTimer timer(-5, ticks);
    EXPECT_EQ(timer.Interval(), 0);
    EXPECT_TRUE(timer.IsCompleted());
    timer.Reinitialize(-1);
    EXPECT_EQ(timer.Interval(), 0);
}

// A run of 10 that stands at 7 and gets 5 more would be at 12; it publishes 10, returns to 0 and
// stops. The surplus of 2 is not carried over.
TEST_F(SimpleTimerTest, AddPassedTimeCompletesWhenItReachesTheInterval) {
    struct Case {
        std::int64_t current;
        std::int64_t added;
        std::int64_t currentAfter;
        std::vector<std::int64_t> published;
    };
    // In the last row 9 + INT64_MAX does not fit into 64 bits, and signed overflow is undefined in
    // C++, so the sum must not be formed before the limit is checked.
    const std::vector<Case> cases = {
        {3, 5, 8, {}},    // short of the interval: just counts
        {5, 5, 0, {10}},  // exactly the interval
        {7, 5, 0, {10}},  // beyond it: clamped, published as the interval
        {0, 1'000'000'000'000, 0, {10}},
        {9, INT64_MAX, 0, {10}},  // no overflow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "current " << c.current << " + " << c.added);
        completed.clear();
        SimpleTimer timer(10, ticks);
        Record(timer);
        timer.Start();
        // The starting counts are all below 10, so these ticks alone cannot complete the run.
        Tick(static_cast<int>(c.current));
        timer.AddPassedTime(c.added);
        EXPECT_EQ(timer.Current(), c.currentAfter);
        EXPECT_EQ(completed, c.published);
        // Still running exactly when nothing was published.
        EXPECT_EQ(timer.IsRunning(), c.published.empty());
        timer.Dispose();
    }
}

TEST_F(SimpleTimerTest, ResetsRefreshWithoutStopping) {
    SimpleTimer timer(10, ticks);
    Record(timer);
    timer.Start();
    Tick(5);

    // The count of 5 is cut to the new interval 2, which makes the timer completed. The flag
    // decides whether that is announced; the timer goes on running either way.
    timer.ResetInterval(2, false);
    EXPECT_EQ(timer.Current(), 2);
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(timer.IsRunning());

    timer.ResetInterval(2, true);
    EXPECT_EQ(completed, std::vector<std::int64_t>{2});
    EXPECT_EQ(timer.Current(), 2);  // not reset by the announcement

    // The flag asks for an announcement, but 0 of 2 is not complete, so nothing is published.
    timer.ResetCurrent(true);
    EXPECT_EQ(timer.Current(), 0);
    EXPECT_FALSE(timer.IsCompleted());
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(SimpleTimerTest, ReinitializeStopsAndStartsAFreshRun) {
    SimpleTimer timer(10, ticks);
    timer.Start();
    Tick(4);
    // Unlike ResetInterval, this stops the timer and sets the count to 0.
    timer.Reinitialize(6);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.Interval(), 6);
    EXPECT_EQ(timer.Current(), 0);
    EXPECT_FALSE(timer.IsCompleted());

    Record(timer);
    timer.Restart(3);
    Tick(3);
    EXPECT_EQ(completed, std::vector<std::int64_t>{3});
}

TEST_F(SimpleTimerTest, DisposeIsFinal) {
    SimpleTimer timer(3, ticks);
    Record(timer);
    timer.Start();
    Tick();
    timer.Dispose();
    EXPECT_TRUE(timer.IsDisposed());
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(ticks.HasObservers());

    // Start and Restart are ignored after Dispose rather than failing, and the tick counted
    // earlier is gone as well.
    timer.Start();
    timer.Restart(3);
    EXPECT_FALSE(timer.IsRunning());
    Tick(5);
    EXPECT_EQ(timer.Current(), 0);
    EXPECT_TRUE(completed.empty());
}

TEST_F(SimpleTimerTest, DestroyedTimerLeavesNoTickHandler) {
    {
        SimpleTimer timer(3, ticks);
        timer.Start();
    }
    EXPECT_FALSE(ticks.HasObservers());
    // The timer no longer exists here, so a handler left behind would run on a dead object.
    Tick();
}

}  // namespace
}  // namespace tobrins::common
