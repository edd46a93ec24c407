/*
 * Checks how a Sequence lays tweens, intervals and callbacks on one time line and plays them as a
 * single tween. The tests build a line from the fixture's Linear and Note helpers, advance it with
 * Step, and then read the boxes and the journal, which records the order in which callbacks ran.
 * Steps have to be added before the line first runs, so each test builds its sequence completely
 * before stepping time. The later tests cover loops, nesting, Kill and Complete, and the steps
 * that a sequence refuses with a warning.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::engine::tween {
namespace {

using testing::Box;
using testing::ExpectVector;
using testing::Journal;

// The journal is shared by all the sequences within a test, so a test with several parts clears it
// before the next one.
class SequenceTest : public testing::TweenFixture {
protected:
    // Makes a tween without a set start: it reads the box when it begins, which is what the
    // relative and chained tests rely on. Until a sequence takes it, it is a tween of its own and
    // would run with the next Step.
    Tween Linear(Box<float>& box, float end, double duration) {
        return Tweens::To(box.Target(), end, duration).SetEase(Ease::Linear);
    }
    // The text is captured by value, so the callback can outlive the argument; it also holds the
    // fixture to reach the journal.
    Sequence::Callback Note(std::string text) {
        return [this, text] { journal_.push_back(text); };
    }

    Journal journal_;
};

TEST_F(SequenceTest, PlacesStepsByAppendJoinInsertAndIntervals) {
    // Each step tweens its own box from 0 to 10 over 1 s, linearly; the table gives where
    // each box stands at a few times.
    struct Case {
        const char* name;
        std::function<void(Sequence&, std::vector<Tween>&)> build;
        double duration;
        // The times must ascend, because the loop steps by the difference from the one before.
        std::vector<std::pair<double, std::vector<float>>> expected;  // time, values of boxes a, b
    };
    // Where box b starts decides each row. Insert puts it at 0.25, so at 0.5 it stands at 2.5 and
    // the line lasts 1.25. An interval of -0.5 moves the append point from 1.0 back to 0.5, so at
    // 0.75 a is at 7.5 and b at 2.5. PrependInterval shifts everything already placed by 1 second.
    // Join takes the start of whatever was added last, here an interval that starts at 1.0, so b
    // is half-way at 1.5.
    const std::vector<Case> cases = {
        {"append",
         [](Sequence& s, std::vector<Tween>& t) { s.Append(t[0]).Append(t[1]); },
         2.0,
         {{0.5, {5.0f, 0.0f}}, {1.5, {10.0f, 5.0f}}}},
        {"join",
         [](Sequence& s, std::vector<Tween>& t) { s.Append(t[0]).Join(t[1]); },
         1.0,
         {{0.5, {5.0f, 5.0f}}}},
        {"insert",
         [](Sequence& s, std::vector<Tween>& t) { s.Append(t[0]).Insert(0.25, t[1]); },
         1.25,
         {{0.5, {5.0f, 2.5f}}, {1.0, {10.0f, 7.5f}}}},
        {"interval",
         [](Sequence& s, std::vector<Tween>& t) { s.Append(t[0]).AppendInterval(0.5).Append(t[1]); },
         2.5,
         {{1.25, {10.0f, 0.0f}}, {2.0, {10.0f, 5.0f}}}},
        {"negative interval overlaps",
         [](Sequence& s, std::vector<Tween>& t) { s.Append(t[0]).AppendInterval(-0.5).Append(t[1]); },
         1.5,
         {{0.75, {7.5f, 2.5f}}, {1.25, {10.0f, 7.5f}}}},
        {"prepend interval",
         [](Sequence& s, std::vector<Tween>& t) { s.Append(t[0]).Join(t[1]).PrependInterval(1.0); },
         2.0,
         {{0.5, {0.0f, 0.0f}}, {1.5, {5.0f, 5.0f}}}},
        {"join after an interval starts with it",
         [](Sequence& s, std::vector<Tween>& t) { s.Append(t[0]).AppendInterval(1.0).Join(t[1]); },
         2.0,
         {{1.5, {10.0f, 5.0f}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Box<float> a;
        Box<float> b;
        // Both tweens are made and handed over with no Step in between, since a tween that has
        // already run is refused.
        std::vector<Tween> steps{Linear(a, 10.0f, 1.0), Linear(b, 10.0f, 1.0)};
        Sequence sequence = Sequence::Create();
        c.build(sequence, steps);
        EXPECT_DOUBLE_EQ(sequence.FullDuration(), c.duration);
        double now = 0.0;
        for (const auto& [time, values] : c.expected) {
            Step(time - now);
            now = time;
            EXPECT_FLOAT_EQ(a.value, values[0]) << "at " << time;
            EXPECT_FLOAT_EQ(b.value, values[1]) << "at " << time;
        }
        // Plays the rest of the line; both boxes must then hold the exact end, whichever step
        // finished last.
        Step(c.duration - now);
        EXPECT_EQ(a.value, 10.0f);
        EXPECT_EQ(b.value, 10.0f);
        EXPECT_FALSE(sequence.IsActive());
    }
}

// The frames are chosen not to fall on the borders between steps, so time left over from one step
// has to carry into the next, and every value must still end exactly on its target.
TEST_F(SequenceTest, ReachesExactEndValuesAtItsEndTimeWithOddDeltas) {
    for (double delta : {0.013, 0.1, 1.0 / 7.0, 0.35}) {
        SCOPED_TRACE(delta);
        Box<Vector3> position{{0.1f, 0.2f, 0.3f}};
        Box<Vector3> scale{{0.5f, 0.5f, 0.5f}};
        Box<float> alpha{1.0f};
        int completions = 0;
        // The barrel's flight: a jump joined by a scale, then a fade after a pause.
        Sequence sequence = Sequence::Create()
                                .Append(Tweens::Jump(position.Target(), {1.7f, -0.3f, 2.9f}, 1.0f, 1, 0.2))
                                .Join(Tweens::Scale(scale.Target(), 1.0f, 0.2).SetEase(Ease::OutBack))
                                .AppendInterval(0.33)
                                .Append(Tweens::Fade(alpha.Target(), 0.15f, 0.4).SetEase(Ease::InOutSine))
                                .OnComplete([&] { ++completions; });
        // The line is 0.2 for the jump and the joined scale, 0.33 of pause and 0.4 of fade.
        const double end = 0.93;
        double elapsed = 0.0;
        // Takes whole frames while they stay short of the end. With 0.35 those are 0.35 and 0.70,
        // and the step after the loop adds the remaining 0.23. The margin of 1e-9 keeps a frame
        // that lands on the end, give or take rounding, out of the loop, where completion is not
        // yet allowed.
        while (elapsed + delta < end - 1e-9) {
            Step(delta);
            elapsed += delta;
            EXPECT_EQ(completions, 0);
        }
        Step(end - elapsed);
        EXPECT_EQ(position.value, (Vector3{1.7f, -0.3f, 2.9f}));
        EXPECT_EQ(scale.value, (Vector3{1.0f, 1.0f, 1.0f}));
        EXPECT_EQ(alpha.value, 0.15f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, AStepReadsItsStartWhenTheLineReachesIt) {
    Box<float> box{1.0f};
    Sequence::Create()
        .Append(Linear(box, 2.0f, 1.0).SetRelative())
        .Append(Linear(box, 2.0f, 1.0).SetRelative())
        .Append(Linear(box, 0.5f, 1.0));
    Step(1.5);
    EXPECT_FLOAT_EQ(box.value, 4.0f);  // the second starts from 3, where the first ended
    // The last step is not relative: it starts from the 5 that the second one left and goes to 0.5
    // itself.
    Step(1.5);
    EXPECT_EQ(box.value, 0.5f);

    // Even when one big frame passes several steps, each sees the one before it finished.
    Box<float> jumped{1.0f};
    Sequence::Create()
        .Append(Linear(jumped, 2.0f, 1.0).SetRelative())
        .Append(Linear(jumped, 2.0f, 1.0).SetRelative());
    // The first step must be written to its end, 3, before the second reads its start, so that the
    // result is 1 + 2 + 2 = 5. Reading both starts up front would give 3.
    Step(10.0);
    EXPECT_EQ(jumped.value, 5.0f);
}

TEST_F(SequenceTest, CallbacksRunOnceInOrderWhenTheLinePassesThem) {
    Box<float> box;
    Sequence::Create()
        .AppendCallback(Note("at 0"))
        .Append(Linear(box, 1.0f, 1.0).OnStart(Note("tween start")).OnComplete(Note("tween complete")))
        .AppendCallback(Note("at 1"))
        .AppendInterval(0.5)
        .AppendCallback(Note("at 1.5"))
        .OnStart(Note("start"))
        .OnComplete(Note("complete"));
    // A step of no length still starts the line and runs what stands at time 0, in the order it
    // was added.
    Step(0.0);
    EXPECT_EQ(journal_, (Journal{"start", "at 0", "tween start"}));
    // At 0.999 the tween is not over yet, so the journal must not have grown.
    Step(0.999);
    EXPECT_EQ(journal_.size(), 3u);
    // Now at 1.299, the line has passed 1.0. The tween's own completion comes before the callback
    // appended behind it at the same time.
    Step(0.3);
    EXPECT_EQ(journal_, (Journal{"start", "at 0", "tween start", "tween complete", "at 1"}));
    // Reaches 1.5, where the last callback stands at the very end of the line; it runs before the
    // sequence completes.
    Step(0.201);
    EXPECT_EQ(journal_,
              (Journal{"start", "at 0", "tween start", "tween complete", "at 1", "at 1.5", "complete"}));

    // One big frame runs them all, in the same order.
    journal_.clear();
    Box<float> other;
    Sequence::Create()
        .AppendCallback(Note("a"))
        .Append(Linear(other, 1.0f, 1.0).OnComplete(Note("tween")))
        .AppendCallback(Note("b"))
        .OnComplete(Note("complete"));
    Step(50.0);
    EXPECT_EQ(journal_, (Journal{"a", "tween", "b", "complete"}));
}

TEST_F(SequenceTest, LoopsReplayTheLine) {
    Box<float> box;
    Sequence restart = Sequence::Create()
                           .Append(Linear(box, 10.0f, 1.0))
                           .AppendCallback(Note("end of pass"))
                           .SetLoops(3)
                           .OnComplete(Note("complete"));
    // Each pass is 1 second. At 1.5 the second pass is half-way, so the box is back at 5 and one
    // pass has reported its end.
    Step(1.5);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
    EXPECT_EQ(journal_, (Journal{"end of pass"}));
    Step(1.0);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
    // At 3.0 the last pass ends. The box keeps 10 instead of being rewound, and the callback of
    // that pass runs before the completion.
    Step(0.5);
    EXPECT_EQ(box.value, 10.0f);
    EXPECT_EQ(journal_, (Journal{"end of pass", "end of pass", "end of pass", "complete"}));
    EXPECT_FALSE(restart.IsActive());

    // A yoyo runs back to the start without callbacks on the way back.
    journal_.clear();
    Box<float> a;
    Box<float> b;
    Sequence::Create()
        .Append(Linear(a, 10.0f, 1.0))
        .AppendCallback(Note("middle"))
        .Append(Linear(b, 10.0f, 1.0))
        .SetLoops(2, LoopType::Yoyo);
    Step(1.5);
    EXPECT_FLOAT_EQ(b.value, 5.0f);
    // The line is 2 seconds long, so 2.5 is 0.5 into the way back and shows the same values as 1.5
    // did: a done, b half-way.
    Step(1.0);
    EXPECT_FLOAT_EQ(a.value, 10.0f);
    EXPECT_FLOAT_EQ(b.value, 5.0f);
    // 3.5 corresponds to 0.5 on the line. Box b has been taken back to its start, 0, and a is
    // half-way down.
    Step(1.0);
    EXPECT_FLOAT_EQ(a.value, 5.0f);
    EXPECT_EQ(b.value, 0.0f);
    Step(0.5);
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_EQ(journal_, (Journal{"middle"}));
}

TEST_F(SequenceTest, NestedSequencesRunWithTheirParent) {
    Box<float> box;
    Sequence inner = Sequence::Create().Append(Linear(box, 4.0f, 1.0)).AppendCallback(Note("inner end"));
    Sequence outer =
        Sequence::Create().AppendInterval(0.5).Append(inner).SetLoops(2).OnComplete(Note("complete"));
    Step(1.0);
    EXPECT_FLOAT_EQ(box.value, 2.0f);
    Step(1.5);
    EXPECT_FLOAT_EQ(box.value, 2.0f);  // second pass, rewound and half-way again
    EXPECT_EQ(journal_, (Journal{"inner end"}));
    Step(0.5);
    EXPECT_EQ(box.value, 4.0f);
    // The inner callback ran once in each outer pass, so the replay also resets the callbacks of a
    // nested sequence.
    EXPECT_EQ(journal_, (Journal{"inner end", "inner end", "complete"}));
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillAndCompleteActOnTheWholeLine) {
    Box<float> a;
    Box<float> b;
    Sequence killed = Sequence::Create()
                          .Append(Linear(a, 10.0f, 1.0))
                          .Append(Linear(b, 10.0f, 1.0))
                          .AppendCallback(Note("end"))
                          .OnKill(Note("kill"));
    Step(0.5);
    // Kill stops the line where it is: a keeps its 5, b has not been written because its step was
    // never reached, and the callback at the end does not run.
    killed.Kill();
    Step(5.0);
    EXPECT_FLOAT_EQ(a.value, 5.0f);
    EXPECT_EQ(b.writes, 0);
    EXPECT_EQ(journal_, (Journal{"kill"}));

    journal_.clear();
    Box<float> c;
    Box<float> d;
    Sequence completed = Sequence::Create()
                             .Append(Linear(c, 10.0f, 1.0))
                             .Append(Linear(d, 10.0f, 1.0))
                             .AppendCallback(Note("end"))
                             .SetLoops(2)
                             .OnComplete(Note("complete"));
    Step(0.5);
    // Complete plays what is left of both passes in one call, callbacks included, so "end" is
    // noted twice before "complete". Compare Kill above, which runs none of them.
    completed.Complete();
    EXPECT_EQ(c.value, 10.0f);
    EXPECT_EQ(d.value, 10.0f);
    EXPECT_EQ(journal_, (Journal{"end", "end", "complete"}));
    EXPECT_FALSE(completed.IsActive());
}

TEST_F(SequenceTest, RefusesStepsThatCannotJoin) {
    log::ScopedLogCapture capture;
    Box<float> box;
    Tween running = Linear(box, 1.0f, 1.0);
    // Gives the first tween a frame of its own. The next one is made after this step, so it has
    // not run and can still be taken.
    Step(0.1);
    Tween free = Linear(box, 1.0f, 1.0);
    Sequence first = Sequence::Create().Append(free);
    Sequence second = Sequence::Create();
    // The four refusals are a tween that already ran, one that belongs to another sequence, the
    // sequence itself and an empty handle. Each logs one warning and returns the sequence, so the
    // chain goes on and the length stays 0.
    second.Append(running).Append(free).Append(second).Append(Tween());
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 4u);
    EXPECT_TRUE(capture.Contains("already run", log::LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("already in a sequence", log::LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("contain itself", log::LogLevel::Warning));
    EXPECT_DOUBLE_EQ(second.FullDuration(), 0.0);

    // A sequence cannot end up inside one of its own children.
    Sequence child = Sequence::Create();
    Sequence parent = Sequence::Create().Append(child);
    child.Append(parent);
    EXPECT_TRUE(capture.Contains("contain itself", log::LogLevel::Warning));

    // Once running, a sequence takes no more steps; a step's own Complete is its parent's to call.
    Step(0.1);
    first.AppendInterval(1.0).Append(Linear(box, 2.0f, 1.0));
    // Still the length of its only step: neither the interval nor the tween was added once the
    // line had run.
    EXPECT_DOUBLE_EQ(first.FullDuration(), 1.0);
    free.Complete();
    EXPECT_TRUE(capture.Contains("part of a sequence", log::LogLevel::Warning));
    // The refused Complete changes nothing; the step goes on under its parent, 0.1 into its 1
    // second.
    EXPECT_TRUE(free.IsActive());
}

TEST_F(SequenceTest, EndlessStepsPlayOnceAndEmptySequencesEndAtOnce) {
    log::ScopedLogCapture capture;
    Box<float> box;
    Sequence sequence = Sequence::Create().Append(Linear(box, 1.0f, 1.0).SetLoops(-1));
    EXPECT_TRUE(capture.Contains("loops forever", log::LogLevel::Warning));
    EXPECT_DOUBLE_EQ(sequence.FullDuration(), 1.0);
    Step(1.0);
    EXPECT_EQ(box.value, 1.0f);
    EXPECT_FALSE(sequence.IsActive());

    int completions = 0;
    // A line without steps has no length, so it completes in its first update. No handle is kept
    // here: the manager holds the sequence until it ends.
    Sequence::Create().OnComplete([&] { ++completions; });
    Step(0.016);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace tobrins::platform::engine::tween
