/*
 * Checks single tweens from creation to their end: exact landing, eases, delays, loops, killing,
 * completing, pausing and errors. Tests make a tween on a Box, advance the fixture's manager by
 * fixed times, and compare the value, the state of the handle and the order of callbacks kept in a
 * journal. Setters return the tween, so settings are chained before the first Step. A tween that
 * has ended leaves the manager, which many tests confirm through IsActive or ActiveCount.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::engine::tween {
namespace {

using testing::Box;
using testing::Journal;

// Keeps one journal per test; tests that record a second tween clear it first, so that each
// expected list stands alone.
class TweenTest : public testing::TweenFixture {
protected:
    // Records the callbacks of a tween in the journal.
    Tween Recorded(Tween tween) {
        // Uses up the tween's four callback places and returns the same tween for further use. A
        // tween that runs to its end notes "complete" and then "kill", while one that is killed
        // early notes just "kill".
        return tween.OnStart([this] { journal_.push_back("start"); })
            .OnUpdate([this] { journal_.push_back("update"); })
            .OnComplete([this] { journal_.push_back("complete"); })
            .OnKill([this] { journal_.push_back("kill"); });
    }

    Journal journal_;
};

TEST_F(TweenTest, LandsExactlyOnTheEndAtItsEndTime) {
    struct Case {
        const char* name;
        Ease ease;
        double duration;
        double delta;
        int framesBeforeEnd;  // frames after which the tween has not yet ended
        int framesToEnd;
    };
    // The start 0.1f and end 0.7f have no exact float form, so computing start plus change could
    // miss the end by a rounding error; the tests below ask for 0.7f itself. In the odd frames 21
    // * 0.033 = 0.693 is still short of 0.7, and the 22nd frame passes it. A tween with no length
    // ends in its first frame, not when it is made.
    const std::vector<Case> cases = {
        // Ten frames of 0.1 add up to 0.9999999999999999: still the end.
        {"tenths", Ease::Linear, 1.0, 0.1, 9, 10},
        {"thirds", Ease::OutQuad, 1.0, 1.0 / 3.0, 2, 3},
        {"odd frames", Ease::InOutBack, 0.7, 0.033, 21, 22},
        {"one big frame", Ease::OutBack, 0.5, 30.0, 0, 1},
        {"no length", Ease::Linear, 0.0, 0.016, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Box<float> box{0.1f};
        int completions = 0;
        Tween tween =
            Tweens::To(box.Target(), 0.7f, c.duration).SetEase(c.ease).OnComplete([&] { ++completions; });
        Steps(c.framesBeforeEnd, c.delta);
        // Cases that end in their first frame have no earlier frame to look at.
        if (c.framesBeforeEnd > 0) {
            EXPECT_NE(box.value, 0.7f);
            EXPECT_TRUE(tween.IsPlaying());
        }
        Steps(c.framesToEnd - c.framesBeforeEnd, c.delta);
        EXPECT_EQ(box.value, 0.7f);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(tween.IsComplete());
        EXPECT_FALSE(tween.IsActive());
        // Further frames must not complete the tween again.
        Steps(3, c.delta);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(manager_.ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, EasesShapeTheValuesInBetween) {
    Box<float> linear;
    Box<float> inQuad;
    Box<float> outBack;
    Tweens::To(linear.Target(), 10.0f, 2.0).SetEase(Ease::Linear);
    Tweens::To(inQuad.Target(), 10.0f, 2.0).SetEase(Ease::InQuad);
    Tweens::To(outBack.Target(), 10.0f, 2.0).SetEase(Ease::OutBack);
    // Half-way, InQuad gives 0.5 * 0.5 = 0.25 of the change. OutBack has already passed its end
    // there, at 1.0876975 of the change, so eased values may lie outside the range from start to
    // end.
    Step(1.0);
    EXPECT_FLOAT_EQ(linear.value, 5.0f);
    EXPECT_FLOAT_EQ(inQuad.value, 2.5f);
    EXPECT_FLOAT_EQ(outBack.value, 10.876975f);

    // A curve as the ease: up to the end and back.
    Box<float> curved;
    Tweens::To(curved.Target(), 4.0f, 1.0)
        .SetEase(AnimationCurve({{0.0, 0.0}, {0.5, 1.0}, {1.0, 0.0}}, CurveInterpolation::Linear));
    // At 0.25 the curve is half-way up to its key at 0.5, which gives 0.5 * 4 = 2.
    Step(0.25);
    EXPECT_FLOAT_EQ(curved.value, 2.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(curved.value, 4.0f);
    Step(0.5);
    // The curve ends at 0, so the tween ends on its start value. The last write follows the ease
    // at progress 1 and is not forced to the given end.
    EXPECT_FLOAT_EQ(curved.value, 0.0f);
}

TEST_F(TweenTest, StartsAfterItsDelayFromTheValueThen) {
    Box<float> box{1.0f};
    Tween tween = Recorded(Tweens::To(box.Target(), 3.0f, 1.0).SetEase(Ease::Linear).SetDelay(0.5));
    // Still inside the delay of 0.5: no callback runs and nothing is written, although the tween
    // already counts as playing.
    Step(0.3);
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(box.writes, 0);
    EXPECT_TRUE(tween.IsPlaying());
    box.value = 2.0f;  // changed during the delay: the tween starts from here
    // Now at 0.75, so the 0.25 beyond the delay is played in this same frame: 2 + 0.25 * (3 - 2) =
    // 2.25.
    Step(0.45);
    EXPECT_EQ(journal_, (Journal{"start", "update"}));
    EXPECT_FLOAT_EQ(box.value, 2.25f);
    Step(1.0);
    EXPECT_EQ(box.value, 3.0f);
    EXPECT_EQ(journal_, (Journal{"start", "update", "update", "complete", "kill"}));
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    Box<Vector3> box{{1.0f, 2.0f, 3.0f}};
    // The end is taken as a change to each component, so (1, 2, 3) ends at (2, 2, 2).
    Tweens::Move(box.Target(), {1.0f, 0.0f, -1.0f}, 1.0).SetRelative();
    Step(1.0);
    EXPECT_EQ(box.value, (Vector3{2.0f, 2.0f, 2.0f}));
}

TEST_F(TweenTest, LoopsRestartOrTurnAround) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<double> deltas;
        std::vector<float> values;  // after each delta
        bool completed;
    };
    // Loops last 1 second, and the deltas add up. Yoyo with two loops stands at 1.25 after its
    // second step, a quarter into the way back, so 7.5, and it finishes at 0. With three loops the
    // last one runs forward and ends at 10. For 101.25 in one frame, 101 loops are over, the
    // current one runs backward, and a quarter of it gives 7.5 again.
    const std::vector<Case> cases = {
        {"restart", 3, LoopType::Restart, {0.5, 0.75, 0.5, 1.25}, {5.0f, 2.5f, 7.5f, 10.0f}, true},
        {"yoyo", 2, LoopType::Yoyo, {0.5, 0.75, 0.5, 0.25}, {5.0f, 7.5f, 2.5f, 0.0f}, true},
        {"yoyo odd count ends at the end", 3, LoopType::Yoyo, {1.5, 1.5}, {5.0f, 10.0f}, true},
        {"endless", -1, LoopType::Restart, {0.5, 100.0, 0.25}, {5.0f, 5.0f, 7.5f}, false},
        {"endless yoyo in one big frame", -1, LoopType::Yoyo, {101.25}, {7.5f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Box<float> box;
        int completions = 0;
        Tween tween = Tweens::To(box.Target(), 10.0f, 1.0)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnComplete([&] { ++completions; });
        for (std::size_t i = 0; i < c.deltas.size(); ++i) {
            Step(c.deltas[i]);
            EXPECT_FLOAT_EQ(box.value, c.values[i]) << "after step " << i;
        }
        EXPECT_EQ(completions, c.completed ? 1 : 0);
        // Endless tweens do not complete, however much time one frame brings.
        EXPECT_EQ(tween.IsActive(), !c.completed);
        // Ends the endless cases before their box goes out of scope; for the others the call does
        // nothing.
        tween.Kill();
    }
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    Box<float> kept;
    Tween stopped = Recorded(Tweens::To(kept.Target(), 8.0f, 1.0).SetEase(Ease::Linear));
    Step(0.25);
    // A plain Kill leaves the value where it was, 8 * 0.25 = 2, and skips completion, so the
    // handle is neither active nor complete.
    stopped.Kill();
    EXPECT_EQ(kept.value, 2.0f);
    EXPECT_EQ(journal_, (Journal{"start", "update", "kill"}));
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_FALSE(stopped.IsComplete());
    Step(1.0);
    EXPECT_EQ(kept.value, 2.0f);
    stopped.Kill(true);  // a killed tween ignores everything
    stopped.Complete();
    EXPECT_EQ(kept.value, 2.0f);

    journal_.clear();
    Box<float> finished;
    Tween completed = Recorded(Tweens::To(finished.Target(), 8.0f, 1.0));
    Step(0.25);
    // Kill(true) first writes the end, which brings one more "update", then completes and only
    // then reports the kill.
    completed.Kill(true);
    EXPECT_EQ(finished.value, 8.0f);
    EXPECT_EQ(journal_, (Journal{"start", "update", "update", "complete", "kill"}));
}

TEST_F(TweenTest, CompleteAtOnce) {
    // Not even started: it starts and ends in the same call.
    Box<float> box{1.0f};
    Tween waiting = Recorded(Tweens::To(box.Target(), 5.0f, 2.0).SetDelay(3.0));
    // Complete skips the delay of 3 seconds but not the callbacks: start, one update for the end
    // value, completion and kill all run inside this call, without a Step.
    waiting.Complete();
    EXPECT_EQ(box.value, 5.0f);
    EXPECT_EQ(journal_, (Journal{"start", "update", "complete", "kill"}));
    EXPECT_EQ(manager_.ActiveCount(), 0u);

    // Finite loops end as after the last loop; a yoyo with two loops is back at the start.
    Box<float> yoyo;
    Tweens::To(yoyo.Target(), 5.0f, 1.0).SetLoops(2, LoopType::Yoyo).Complete();
    EXPECT_EQ(yoyo.value, 0.0f);

    // Endless loops end at the end of the loop they are in.
    Box<float> endless;
    Tween spinning =
        Tweens::To(endless.Target(), 5.0f, 1.0).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 1.5 is half-way through the second loop, which runs back from 5 to 0, so completing now ends
    // at 0 and not at 5.
    Step(1.5);
    EXPECT_FLOAT_EQ(endless.value, 2.5f);
    spinning.Complete();
    EXPECT_EQ(endless.value, 0.0f);
    EXPECT_TRUE(spinning.IsComplete());
    EXPECT_FALSE(spinning.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillOrCompleteTheirOwnTween) {
    Box<float> box;
    // Declared before it is assigned because the callback refers to the variable, which has to
    // hold the handle by the time the first update runs.
    Tween tween;
    tween = Tweens::To(box.Target(), 10.0f, 1.0).SetEase(Ease::Linear).OnUpdate([&] {
        if (box.value >= 5.0f) {
            tween.Kill();
        }
    });
    // The updates see 2, 4 and then 6, the first value of at least 5. Killing from inside the
    // update must stop the tween there, though seven more steps follow.
    Steps(10, 0.2);
    EXPECT_FLOAT_EQ(box.value, 6.0f);
    EXPECT_FALSE(tween.IsActive());

    Box<float> other;
    int completions = 0;
    Tween completing;
    completing =
        Tweens::To(other.Target(), 10.0f, 1.0).OnUpdate([&] { completing.Complete(); }).OnComplete([&] {
            ++completions;
        });
    // Complete is called from inside the tween's own update. It must finish the tween in that step
    // and report completion just once.
    Step(0.1);
    EXPECT_EQ(other.value, 10.0f);
    EXPECT_EQ(completions, 1);

    // A callback may hold its own tween: the tween lets go of its callbacks when it ends, also when
    // its manager goes away first, so the pair does not leak.
    Box<float> held;
    Tween finishing = Tweens::To(held.Target(), 1.0f, 0.5);
    finishing.OnComplete([finishing] {});
    Tween endless = Tweens::To(held.Target(), 1.0f, 0.5).SetLoops(-1);
    endless.OnUpdate([endless] {});
    // Ends the first tween and leaves the endless one running, so that the manager still holds it
    // when the test is over.
    Step(0.5);
    EXPECT_FALSE(finishing.IsActive());
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, FailuresAreLoggedAndContained) {
    // Stands before the tweens so that it catches what they log, both while they are made and
    // while they run.
    log::ScopedLogCapture capture;
    // A callback that throws: logged, the tween goes on.
    Box<float> box;
    Tween noisy =
        Tweens::To(box.Target(), 1.0f, 1.0).OnUpdate([] { throw std::runtime_error("callback broke"); });
    Step(1.0);
    EXPECT_EQ(box.value, 1.0f);
    EXPECT_TRUE(capture.Contains("callback broke", log::LogLevel::Exception));

    // A target that throws: logged, the tween is killed, the others still run.
    int kills = 0;
    // The getter throws when the tween reads its start, which happens in the step and not here.
    // OnKill still runs, so an owner learns that the tween is gone.
    Tween broken = Tweens::To(TweenTarget<float>{[]() -> float { throw std::runtime_error("target gone"); },
                                                 [](const float&) {}},
                              1.0f, 1.0)
                       .OnKill([&] { ++kills; });
    Box<float> healthy;
    Tweens::To(healthy.Target(), 2.0f, 1.0);
    Step(1.0);
    EXPECT_TRUE(capture.Contains("target gone", log::LogLevel::Exception));
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(healthy.value, 2.0f);

    // A target without a setter gives an empty handle that ignores every call.
    Tween empty = Tweens::To(TweenTarget<float>{[] { return 0.0f; }, {}}, 1.0f, 1.0);
    // Missing accessors are found when the tween is made, so the error is there before any Step.
    EXPECT_TRUE(capture.Contains("getter and a setter", log::LogLevel::Error));
    EXPECT_FALSE(empty.IsValid());
    // The setters return the empty handle, so callers can chain on without checking it first.
    empty.SetLoops(3).SetDelay(1.0).Kill(true);
    EXPECT_FALSE(empty.IsActive());

    // A bad duration is taken as none.
    Box<float> instant;
    Tweens::To(instant.Target(), 3.0f, -2.0);
    EXPECT_TRUE(capture.Contains("duration", log::LogLevel::Warning));
    // The duration of -2 counts as 0, so even a step of no length brings the value to its end.
    Step(0.0);
    EXPECT_EQ(instant.value, 3.0f);
}

TEST_F(TweenTest, TweensMadeDuringAnUpdateWaitForTheNextOne) {
    Box<float> first;
    Box<float> second;
    // The callback adds a tween while the manager is going through its tweens. The new one joins
    // the manager at once, as the count of 1 shows, but gets no time from the running update and
    // so writes nothing yet.
    Tweens::To(first.Target(), 1.0f, 0.5).OnComplete([&] { Tweens::To(second.Target(), 1.0f, 0.5); });
    Step(0.5);
    EXPECT_EQ(first.value, 1.0f);
    EXPECT_EQ(second.writes, 0);
    EXPECT_EQ(manager_.ActiveCount(), 1u);
    Step(0.5);
    EXPECT_EQ(second.value, 1.0f);
}

TEST_F(TweenTest, ManagerTicksOnTheFrameClockAndKillsById) {
    time::FrameClock clock;
    // With a time scale of 0.5, a clock step of 1.0 gives 0.5 of scaled time and 1.0 of unscaled
    // time.
    clock.SetTimeScale(0.5);
    clock.Step(1.0);
    Box<float> scaled;
    Box<float> unscaled;
    Tweens::To(scaled.Target(), 4.0f, 2.0).SetEase(Ease::Linear).SetId("turn");
    // SetUpdate(true) makes this tween follow unscaled time. After one tick it stands at 4 * 1.0 /
    // 2 = 2, while the scaled one stands at 4 * 0.5 / 2 = 1.
    Tweens::To(unscaled.Target(), 4.0f, 2.0).SetEase(Ease::Linear).SetUpdate(true).SetId("turn");
    Box<float> other;
    Tween untouched = Tweens::To(other.Target(), 4.0f, 2.0).SetId("other");
    manager_.Tick(clock);
    EXPECT_FLOAT_EQ(scaled.value, 1.0f);
    EXPECT_FLOAT_EQ(unscaled.value, 2.0f);

    // Complete and Kill by id return how many tweens they ended. The two completed here are no
    // longer active, so the Kill with the same id finds 0, and the tween with another id is still
    // there to be killed.
    EXPECT_EQ(manager_.Complete("turn"), 2u);
    EXPECT_EQ(scaled.value, 4.0f);
    EXPECT_EQ(manager_.Kill("turn"), 0u);
    EXPECT_EQ(manager_.Kill("other"), 1u);
    EXPECT_FALSE(untouched.IsActive());
    EXPECT_EQ(manager_.ActiveCount(), 0u);
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
    Box<float> box;
    Tween tween = Tweens::To(box.Target(), 10.0f, 1.0).SetEase(Ease::Linear);
    Step(0.5);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    // Time that passes during a pause is dropped, not caught up: 5 seconds later the box is still
    // at 5, and 0.25 after Play it is at 7.5.
    Step(5.0);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
    tween.Play();
    Step(0.25);
    EXPECT_FLOAT_EQ(box.value, 7.5f);
}

TEST_F(TweenTest, ValueTypesOfTheirOwn) {
    Box<int> counter{10};
    Tweens::To(counter.Target(), 13, 1.0).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_EQ(counter.value, 12);  // 11.5 rounds to the nearest

    // A big-integer amount through a value adaptor: start + change * progress, cut to whole units.
    using numeric::BigInteger;
    Box<BigInteger> amount{BigInteger(1000)};
    const BigInteger end = BigInteger::Parse("1000000000000000000001000");
    Tweens::To<BigInteger>(amount.Target(), end, 2.0,
                           [](const BigInteger& from, const BigInteger& to, double progress) {
                               // Multiplies before dividing, since integer division of 2500 by
                               // 10000 would give 0. Progress is cut to steps of 1/10000, fine
                               // enough for 0.25 here.
                               return from + (to - from) *
                                                 BigInteger(static_cast<std::int64_t>(progress * 10000)) /
                                                 BigInteger(10000);
                           })
        .SetEase(Ease::Linear);
    Step(0.5);
    // A quarter of the 2 seconds has passed: 10^24 * 2500 / 10000 = 25 * 10^22, plus the start of
    // 1000.
    EXPECT_EQ(amount.value.ToString(), "250000000000000000001000");
    Step(1.5);
    EXPECT_EQ(amount.value, end);

    // Relative ends need a sum; for other types it is refused.
    struct Label {
        std::string text;
    };
    log::ScopedLogCapture capture;
    Box<Label> label{{"a"}};
    Tweens::To<Label>(
        label.Target(), Label{"b"}, 1.0,
        [](const Label& from, const Label& to, double progress) { return progress < 0.5 ? from : to; })
        .SetRelative();
    EXPECT_TRUE(capture.Contains("relative", log::LogLevel::Warning));
    // The refused SetRelative leaves the tween as it was, so it still runs and ends on the label
    // it was given.
    Step(1.0);
    EXPECT_EQ(label.value.text, "b");
}

}  // namespace
}  // namespace tobrins::platform::engine::tween
