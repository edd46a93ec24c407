/*
 * Drives ThrottleFrame from a hand-stepped frame loop and checks in which frame and phase each
 * value comes out. Tests publish on a subject, Record turns whatever arrives into strings stamped
 * with the clock's frame count, and RunFrameTracked plays one frame with a flag raised during
 * Update. Comparing the whole list of strings therefore checks value, frame, phase and number of
 * deliveries together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameLoopFixture.h"
#include "platform/reactive/Subject.h"
#include "platform/task/ThrottleFrame.h"

namespace tobrins::platform::task {
namespace {

class ThrottleFrameTest : public FrameLoopFixture {
protected:
    // An entry reads "2:4" for value 4 in frame 2, and gains a suffix if it arrives while
    // inUpdate_ is down, so a delivery in the wrong phase fails the comparison. The callbacks
    // write into this fixture, which has to outlive the subscription.
    reactive::Disposable Record(const reactive::Observable<int>& stream) {
        return stream.Subscribe(reactive::Observer<int>{
            [this](const int& value) {
                seen_.push_back(std::to_string(clock_.FrameCount()) + ":" + std::to_string(value) +
                                (inUpdate_ ? "" : " outside Update"));
            },
            [this] { seen_.push_back(std::to_string(clock_.FrameCount()) + ":completed"); }});
    }
    // Has to follow the scheduler's phase order. The flag covers Update alone, so tests that step
    // phases by hand must raise and lower it themselves.
    void RunFrameTracked() {
        BeginFrame();
        inUpdate_ = true;
        scheduler_.RunPhase(FramePhase::Update);
        inUpdate_ = false;
        scheduler_.RunPhase(FramePhase::LateUpdate);
        scheduler_.RunPhase(FramePhase::EndOfFrame);
    }

    reactive::Subject<int> subject_;
    std::vector<std::string> seen_;
    bool inUpdate_ = false;
};

TEST_F(ThrottleFrameTest, ABurstWithinAFrameArrivesOnceAsItsLastValueInTheNextUpdate) {
    reactive::Disposable subscription = Record(ThrottleFrame(subject_));
    RunFrameTracked();  // frame 1
    subject_.OnNext(1);
    subject_.OnNext(2);
    // Published in LateUpdate, after this frame's Update has passed, so 3 joins 1 and 2 in waiting
    // for frame 2.
    scheduler_.Post([this] { subject_.OnNext(3); }, FramePhase::LateUpdate);
    scheduler_.RunPhase(FramePhase::LateUpdate);
    EXPECT_TRUE(seen_.empty());

    BeginFrame();  // frame 2: a value from its Update callbacks still joins the burst
    subject_.OnNext(4);
    inUpdate_ = true;
    scheduler_.RunPhase(FramePhase::Update);
    inUpdate_ = false;
    scheduler_.RunPhase(FramePhase::EndOfFrame);
    EXPECT_EQ(seen_, std::vector<std::string>{"2:4"});

    // 5 comes after frame 2's Update and is delivered in frame 3. Frame 4 has nothing pending and
    // delivers nothing, so 6 lands in frame 5.
    subject_.OnNext(5);
    RunFrameTracked();
    RunFrameTracked();
    subject_.OnNext(6);
    RunFrameTracked();
    EXPECT_EQ(seen_, (std::vector<std::string>{"2:4", "3:5", "5:6"}));
}

TEST_F(ThrottleFrameTest, AValuePublishedDuringTheUpdatePhaseWaitsForTheNextFrame) {
    reactive::Disposable subscription = Record(ThrottleFrame(subject_));
    scheduler_.Post([this] { subject_.OnNext(7); });
    RunFrameTracked();  // frame 1 publishes in its Update phase
    EXPECT_TRUE(seen_.empty());
    RunFrameTracked();
    EXPECT_EQ(seen_, std::vector<std::string>{"2:7"});
}

TEST_F(ThrottleFrameTest, CompletionFollowsAPendingValueAndDisposeDropsIt) {
    {
        reactive::Disposable subscription = Record(ThrottleFrame(subject_));
        subject_.OnNext(1);
        subject_.OnCompleted();
        EXPECT_TRUE(seen_.empty());
        RunFrameTracked();
        EXPECT_EQ(seen_, (std::vector<std::string>{"1:1", "1:completed"}));
    }
    seen_.clear();
    // A fresh subject is needed because subject_ has already completed.
    reactive::Subject<int> other;
    reactive::Disposable subscription = Record(ThrottleFrame<int>(other));
    other.OnNext(1);
    subscription.Dispose();
    RunFrameTracked();
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(other.ObserverCount(), 0u);
}

TEST_F(ThrottleFrameTest, EachSubscriptionThrottlesOnItsOwnAndLivesWithoutItsHandle) {
    const reactive::Observable<int> throttled = ThrottleFrame<int>(subject_);
    std::vector<int> second;
    { const reactive::Disposable dropped = Record(throttled); }
    subject_.OnNext(1);
    reactive::Disposable late = throttled.Subscribe([&](const int& value) { second.push_back(value); });
    subject_.OnNext(2);
    RunFrameTracked();
    EXPECT_EQ(seen_, std::vector<std::string>{"1:2"});
    EXPECT_EQ(second, std::vector<int>{2});
}

}  // namespace
}  // namespace tobrins::platform::task
