/*
 * Exercises cancellation from three sides: callbacks registered on a token, sources linked to
 * parent sources, and timers that cancel after a delay. A source is what gets canceled, while its
 * tokens observe that state and keep it readable after the source's handles are gone. Callbacks
 * run inside Cancel itself, in the order they were registered, so the first tests need no frame
 * loop. The timer tests do, and step a controlled clock through the frame phases.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameLoopFixture.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/OperationCanceledException.h"

namespace tobrins::platform::task {
namespace {

TEST(CancellationTest, NoneIsNeverCanceledAndIgnoresCallbacks) {
    const CancellationToken none = CancellationToken::None();
    bool called = false;
    // Registering is allowed even though this token can never be canceled, so code that takes a
    // token needs no special case for None.
    CancellationRegistration registration = none.Register([&] { called = true; });
    registration.Dispose();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_FALSE(called);
}

TEST(CancellationTest, CancelRunsCallbacksOnceInOrderAndLateRegistrationsRunAtOnce) {
    log::ScopedLogCapture capture;
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    std::vector<std::string> trace;
    CancellationRegistration a = token.Register([&] { trace.push_back("a"); });
    CancellationRegistration removed = token.Register([&] { trace.push_back("removed"); });
    // Sits between "a" and "b" on purpose: its exception must end in the log, neither reaching the
    // caller of Cancel nor keeping "b" from running.
    CancellationRegistration thrower = token.Register([] { throw std::runtime_error("callback failure"); });
    CancellationRegistration b = token.Register([&] {
        trace.push_back("b");
        source.Cancel();  // re-entrant cancel changes nothing
    });
    removed.Dispose();
    EXPECT_TRUE(token.CanBeCanceled());
    EXPECT_FALSE(token.IsCancellationRequested());

    source.Cancel();
    // Repeats the call after all callbacks have run. The trace still holds one "a" and one "b".
    source.Cancel();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(capture.Contains("callback failure", log::LogLevel::Exception));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    // The token is already canceled, so the callback runs within Register, before the next line
    // reads the trace.
    CancellationRegistration late = token.Register([&] { trace.push_back("late"); });
    EXPECT_EQ(trace.back(), "late");
    a.Dispose();  // disposing after the callback ran is harmless
    late.Dispose();
}

TEST(CancellationTest, ACallbackMayRemoveALaterOneOrDisposeTheSource) {
    CancellationTokenSource source;
    std::vector<std::string> trace;
    // Declared ahead of its registration because the first callback captures it by reference. By
    // the time Cancel runs it has been filled in.
    CancellationRegistration later;
    CancellationRegistration first = source.Token().Register([&] {
        trace.push_back("first");
        later.Dispose();
    });
    later = source.Token().Register([&] { trace.push_back("later"); });
    CancellationRegistration disposer = source.Token().Register([&] {
        trace.push_back("disposer");
        source.Dispose();
    });
    CancellationRegistration last = source.Token().Register([&] { trace.push_back("last"); });
    source.Cancel();
    // "later" is missing because "first" removed it while the cancel was under way, and "last"
    // because "disposer" had disposed the source before its turn came.
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "disposer"}));
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancellationTest, DisposeAndCancelAreSafeInEitherOrder) {
    {
        CancellationTokenSource source;
        bool called = false;
        CancellationRegistration registration = source.Token().Register([&] { called = true; });
        source.Dispose();
        // Disposing came first, so this cancel has no effect: the source does not report
        // cancellation and the callback is not run.
        source.Cancel();
        source.Dispose();
        EXPECT_TRUE(source.IsDisposed());
        EXPECT_FALSE(source.IsCancellationRequested());
        EXPECT_FALSE(called);
        registration.Dispose();
        bool afterDispose = false;
        CancellationRegistration ignored = source.Token().Register([&] { afterDispose = true; });
        EXPECT_FALSE(afterDispose);
    }
    {
        CancellationTokenSource source;
        const CancellationToken token = source.Token();
        source.Cancel();
        source.Dispose();
        // In this order the cancel counts, and disposing afterwards does not take it back.
        EXPECT_TRUE(token.IsCancellationRequested());
    }
    // A token outlives its source's handles.
    CancellationToken orphan;
    {
        CancellationTokenSource source;
        orphan = source.Token();
        CancellationTokenSource shared = source;  // copies share one source
        shared.Cancel();
        EXPECT_TRUE(source.IsCancellationRequested());
    }
    EXPECT_TRUE(orphan.IsCancellationRequested());
}

TEST(CancellationTest, LinkedSourcesFollowTheirParentsButNotTheOtherWay) {
    enum class Action { CancelFirst, CancelSecond, CancelLinked, DisposeLinkedThenCancelFirst };
    struct Case {
        const char* name;
        Action action;
        bool linkedCanceled;
        bool firstCanceled;
    };
    // Canceling either parent cancels the linked source, but canceling the linked source leaves
    // both parents alone. Once the link is disposed, a canceled parent no longer reaches it.
    const Case cases[] = {
        {"first parent", Action::CancelFirst, true, true},
        {"second parent", Action::CancelSecond, true, false},
        {"linked itself", Action::CancelLinked, true, false},
        {"disposed link", Action::DisposeLinkedThenCancelFirst, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource first;
        CancellationTokenSource second;
        CancellationTokenSource linked =
            CancellationTokenSource::CreateLinkedTokenSource(first.Token(), second.Token());
        int callbacks = 0;
        CancellationRegistration registration = linked.Token().Register([&] { ++callbacks; });
        switch (c.action) {
            case Action::CancelFirst:
                first.Cancel();
                break;
            case Action::CancelSecond:
                second.Cancel();
                break;
            case Action::CancelLinked:
                linked.Cancel();
                break;
            case Action::DisposeLinkedThenCancelFirst:
                linked.Dispose();
                first.Cancel();
                break;
        }
        EXPECT_EQ(linked.IsCancellationRequested(), c.linkedCanceled);
        EXPECT_EQ(callbacks, c.linkedCanceled ? 1 : 0);
        EXPECT_EQ(first.IsCancellationRequested(), c.firstCanceled);
        EXPECT_EQ(second.IsCancellationRequested(), c.action == Action::CancelSecond);
    }

    CancellationTokenSource already;
    already.Cancel();
    // Built from a parent that is already canceled, the linked source starts out canceled. The
    // None token beside it contributes nothing.
    const CancellationTokenSource linked =
        CancellationTokenSource::CreateLinkedTokenSource({CancellationToken::None(), already.Token()});
    EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST(CancellationTest, ALinkedSourceMayOutliveItsParentsAndTheOtherWayRound) {
    CancellationToken linkedToken;
    {
        CancellationTokenSource parent;
        CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(parent.Token(), {});
        linkedToken = linked.Token();
    }
    // Both sources are gone and neither was canceled. Dropping a parent does not count as
    // canceling it.
    EXPECT_FALSE(linkedToken.IsCancellationRequested());

    CancellationTokenSource parent;
    {
        const CancellationTokenSource linked =
            CancellationTokenSource::CreateLinkedTokenSource(parent.Token(), {});
    }
    parent.Cancel();  // the dropped linked source left nothing behind that could crash
    EXPECT_TRUE(parent.IsCancellationRequested());
}

// Adds nothing to the shared frame loop and just gives the timer tests their own suite name.
class CancelAfterTest : public FrameLoopFixture {};

TEST_F(CancelAfterTest, CancelsInTheUpdatePhaseOnceTheChosenClockHasAdvanced) {
    struct Case {
        DelayType type;
        double timeScale;
        int framesUntilCanceled;  // frames of 0.25 s
    };
    // A delay of 1.0 s takes 4 frames of 0.25 s on the two clocks that ignore the time scale, even
    // at scale 0. DeltaTime is scaled: at 0.5 a frame counts 0.125 s, giving 8 frames, and at 2.0
    // it counts 0.5 s, giving 2.
    const Case cases[] = {
        {DelayType::Realtime, 0.0, 4},
        {DelayType::UnscaledDeltaTime, 0.5, 4},
        {DelayType::DeltaTime, 0.5, 8},
        {DelayType::DeltaTime, 2.0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        clock_.SetTimeScale(c.timeScale);
        CancellationTokenSource source;
        source.CancelAfter(1.0, c.type);
        int frames = 0;
        // The limit of 20 frames, well above the largest expected 8, ends the loop if the timer
        // never fires, so the test fails instead of hanging.
        while (!source.IsCancellationRequested() && frames < 20) {
            BeginFrame(0.25);
            EXPECT_FALSE(source.IsCancellationRequested());  // never between phases
            scheduler_.RunPhase(FramePhase::Update);
            scheduler_.RunPhase(FramePhase::LateUpdate);
            scheduler_.RunPhase(FramePhase::EndOfFrame);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilCanceled);
    }
}

TEST_F(CancelAfterTest, ANewTimerReplacesTheOldAndDisposeStopsIt) {
    CancellationTokenSource replaced;
    replaced.CancelAfter(0.5);
    replaced.CancelAfter(2.0);
    // One second has passed, beyond the old 0.5 s deadline, yet nothing is canceled because the
    // second call replaced that timer. Four more frames reach 2.0 s.
    RunFrames(4, 0.25);
    EXPECT_FALSE(replaced.IsCancellationRequested());
    RunFrames(4, 0.25);
    EXPECT_TRUE(replaced.IsCancellationRequested());

    CancellationTokenSource disposed;
    disposed.CancelAfter(0.5);
    disposed.Dispose();
    RunFrames(4, 0.25);
    EXPECT_FALSE(disposed.IsCancellationRequested());

    CancellationTokenSource immediate;
    // A zero delay cancels within the call, with no frame needed.
    immediate.CancelAfter(0.0);
    EXPECT_TRUE(immediate.IsCancellationRequested());

    // Only the token is kept: the timer still fires.
    CancellationToken token;
    {
        CancellationTokenSource dropped;
        dropped.CancelAfter(0.5);
        token = dropped.Token();
    }
    // Two frames add up to exactly 0.5 s, and 0.25 has an exact binary form, so reaching the
    // deadline does not hang on rounding.
    RunFrames(2, 0.25);
    EXPECT_TRUE(token.IsCancellationRequested());
}

}  // namespace
}  // namespace tobrins::platform::task
