/*
 * Covers the ways a tween can be ended from outside and what an await on it then reports. A link
 * ties a tween or sequence to an owner's stream or to a cancellation token, while AwaitCompletion
 * turns a tween into a task that succeeds on completion and is canceled when the tween is killed.
 * Steps from the fixture move time, and results are read from the box a tween writes to, the
 * journal of callbacks and the outcome text set by Watch.
 */
#include <string>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/engine/tween/AwaitCompletion.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"

namespace tobrins::platform::engine::tween {
namespace {

using testing::Box;
using testing::Journal;

class LinkAndAwaitTest : public testing::TweenFixture {
protected:
    // Writes the two endings as separate lines, so a tween that is killed half way leaves "kill"
    // alone, without "complete".
    Tween Recorded(Tween tween) {
        return tween.OnComplete([this] { journal_.push_back("complete"); }).OnKill([this] {
            journal_.push_back("kill");
        });
    }

    // Notes how the await ended.
    task::Task<> Watch(task::Task<> wait, std::string& outcome) {
        try {
            // The outcome is written through a reference when the wait ends, so the string must
            // outlive this coroutine.
            co_await std::move(wait);
            outcome = "completed";
        } catch (const task::OperationCanceledException&) {
            outcome = "canceled";
        }
    }

    Journal journal_;
};

TEST_F(LinkAndAwaitTest, ADestroyedOwnerKillsItsTweens) {
    reactive::Subject<reactive::Unit> destroyed;
    Box<float> stopped;
    Box<float> finished;
    Tween kill = Recorded(Tweens::To(stopped.Target(), 4.0f, 1.0).SetEase(Ease::Linear).SetLink(destroyed));
    Tween complete =
        Tweens::To(finished.Target(), 4.0f, 1.0).SetLink(destroyed, LinkBehaviour::CompleteAndKill);
    Step(0.25);
    destroyed.OnNext(reactive::Unit{});
    EXPECT_EQ(journal_, (Journal{"kill"}));
    EXPECT_FALSE(kill.IsActive());
    // A quarter of the way to 4.0 with a linear ease is 1.0, and the kill leaves the value there.
    EXPECT_EQ(stopped.value, 1.0f);
    EXPECT_TRUE(complete.IsComplete());
    EXPECT_EQ(finished.value, 4.0f);
    Step(1.0);
    EXPECT_EQ(stopped.value, 1.0f);

    // An owner that is already gone (its stream only completes) ends a new tween at once.
    reactive::Subject<reactive::Unit> gone;
    gone.OnCompleted();
    Box<float> late;
    Tween never = Tweens::To(late.Target(), 1.0f, 1.0).SetLink(gone);
    EXPECT_FALSE(never.IsActive());
    Step(1.0);
    // Not even a first write may happen, since the tween was ended before its first step.
    EXPECT_EQ(late.writes, 0);
}

TEST_F(LinkAndAwaitTest, ACanceledTokenKillsASequenceAndItsChildren) {
    task::CancellationTokenSource lifetime;
    Box<float> box;
    int childKills = 0;
    Sequence sequence = Sequence::Create()
                            .Append(Tweens::To(box.Target(), 1.0f, 1.0).OnKill([&] { ++childKills; }))
                            .SetLink(lifetime.Token());
    Step(0.5);
    lifetime.Cancel();
    EXPECT_FALSE(sequence.IsActive());
    // The child ends with the sequence that holds it, and its own kill callback runs once.
    EXPECT_EQ(childKills, 1);
    const float where = box.value;
    Step(1.0);
    EXPECT_EQ(box.value, where);
}

TEST_F(LinkAndAwaitTest, AwaitingCompletion) {
    Box<float> box;
    std::string outcome = "waiting";
    Tween tween = Tweens::To(box.Target(), 2.0f, 1.0);
    task::Task<> watch = Watch(AwaitCompletion(tween), outcome);
    Step(0.5);
    EXPECT_EQ(outcome, "waiting");
    Step(0.5);
    EXPECT_EQ(outcome, "completed");
    EXPECT_EQ(box.value, 2.0f);

    // Done already, or nothing to wait for: completes at once.
    EXPECT_EQ(AwaitCompletion(tween).Status(), task::TaskStatus::Succeeded);
    EXPECT_EQ(AwaitCompletion(Tween()).Status(), task::TaskStatus::Succeeded);
}

TEST_F(LinkAndAwaitTest, CancelingTheAwaitKillsTheTweenWhereItStands) {
    task::CancellationTokenSource cancel;
    Box<float> box;
    std::string outcome = "waiting";
    Tween tween = Recorded(Tweens::To(box.Target(), 2.0f, 1.0).SetEase(Ease::Linear));
    // The token works both ways: canceling it ends the wait and also kills the tween, which stops
    // at half of 2.0 with no complete call.
    task::Task<> watch = Watch(AwaitCompletion(tween, cancel.Token()), outcome);
    Step(0.5);
    cancel.Cancel();
    EXPECT_EQ(outcome, "canceled");
    EXPECT_EQ(journal_, (Journal{"kill"}));
    EXPECT_EQ(box.value, 1.0f);
    EXPECT_FALSE(tween.IsActive());

    // A token canceled before the wait kills at once.
    Box<float> other;
    Tween second = Tweens::To(other.Target(), 2.0f, 1.0);
    EXPECT_EQ(AwaitCompletion(second, cancel.Token()).Status(), task::TaskStatus::Canceled);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(LinkAndAwaitTest, AwaitsOfTweensKilledElsewhereEndCanceled) {
    Box<float> box;
    std::string byKill = "waiting";
    std::string byManager = "waiting";
    Tween killed = Tweens::To(box.Target(), 2.0f, 1.0).SetId("a");
    task::Task<> first = Watch(AwaitCompletion(killed), byKill);
    EXPECT_EQ(manager_.Kill("a"), 1u);
    EXPECT_EQ(byKill, "canceled");
    // Asking after the kill still reports it; a killed tween is not taken for a finished one.
    EXPECT_EQ(AwaitCompletion(killed).Status(), task::TaskStatus::Canceled);

    // A manager that goes away takes its tweens with it, without their callbacks.
    int kills = 0;
    task::Task<> second;
    {
        TweenManager scoped;
        TweenManager::SetCurrent(&scoped);
        Tween orphan = Tweens::To(box.Target(), 2.0f, 1.0).OnKill([&] { ++kills; });
        // The task is declared outside the block, so it outlives the manager and can show how the
        // wait ended.
        second = Watch(AwaitCompletion(orphan), byManager);
    }
    // The scoped manager is gone by now, so the fixture's manager has to be made current again.
    TweenManager::SetCurrent(&manager_);
    EXPECT_EQ(byManager, "canceled");
    EXPECT_EQ(kills, 0);
}

}  // namespace
}  // namespace tobrins::platform::engine::tween
