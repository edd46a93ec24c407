/*
 * Checks that input stays blocked for as long as a handle is held, and no longer. Each call of
 * Block adds one to a count, and its handle takes that one back when it is released, destroyed or
 * overwritten. Listeners hear only of the changes between blocked and free, not of each step of
 * the count. The later tests keep a handle inside a coroutine, so that the end of the coroutine,
 * in whatever way it comes, frees the input.
 */
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/InputBlocker.h"
#include "platform/input/InputTestSupport.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/task/Waits.h"

namespace tobrins::platform::input {
namespace {

TEST(InputBlockerTest, CountsEveryHeldBlockAndReleasesEachOnce) {
    InputBlocker blocker;
    std::vector<bool> states;
    // Subscribing reports the current state at once, which is the leading false in the list
    // checked at the end.
    blocker.BlockedStream().Subscribe([&](bool blocked) { states.push_back(blocked); });

    InputBlocker::Handle first = blocker.Block();
    {
        // The handle needs a name: an unnamed one would be destroyed at the end of this line and
        // the count would already be back at 1.
        const InputBlocker::Handle dropped = blocker.Block();
        EXPECT_EQ(blocker.Count(), 2);
    }
    EXPECT_EQ(blocker.Count(), 1);

    // A moved handle releases once, from wherever it ended up.
    InputBlocker::Handle moved = std::move(first);
    // Looking at the handle after the move is intended: it is left empty, so the Release that
    // follows must change nothing.
    EXPECT_FALSE(first.IsHeld());
    first.Release();
    EXPECT_EQ(blocker.Count(), 1);
    moved.Release();
    moved.Release();
    EXPECT_EQ(blocker.Count(), 0);
    EXPECT_FALSE(blocker.IsBlocked());

    // Assigning over a held handle gives up the block it held.
    InputBlocker::Handle reused = blocker.Block();
    // The new block is taken before the old one is given up, so the count goes 1, 2, 1 and
    // listeners hear of no gap.
    reused = blocker.Block();
    EXPECT_EQ(blocker.Count(), 1);
    reused = InputBlocker::Handle();
    EXPECT_EQ(blocker.Count(), 0);

    // After the first false come one true and false for the overlapping handles and one pair for
    // reused. The second block and the swap add nothing.
    EXPECT_EQ(states, (std::vector<bool>{false, true, false, true, false}));
}

TEST(InputBlockerTest, AHandleMayOutliveItsBlocker) {
    std::optional<InputBlocker> blocker(std::in_place);
    InputBlocker::Handle handle = blocker->Block();
    blocker.reset();
    EXPECT_FALSE(handle.IsHeld());
    // With the blocker gone this must do nothing, not reach into the destroyed object.
    handle.Release();
}

class InputBlockerTaskTest : public testing::InputTest {
protected:
    // An opening that holds the block while it waits, as a popup does while it animates in.
    task::Task<> Open(task::CancellationToken token, bool failAfterWait) {
        // Open runs up to its first wait when called, so the block already holds when the caller
        // gets the task. As a local of the coroutine, the handle is destroyed on return, on an
        // exception, on cancellation and when the task is dropped.
        const InputBlocker::Handle hold = blocker.Block();
        co_await task::Delay(1.0, token);
        if (failAfterWait) {
            throw std::runtime_error("the window template is missing");
        }
    }

    void RunFrameOf(double seconds) {
        // The clock moves first, so that waits that fall due at the new time end in this frame.
        clock.Step(seconds);
        scheduler.RunPhase(task::FramePhase::Update);
    }
};

TEST_F(InputBlockerTaskTest, TheBlockIsReleasedHoweverTheOpeningEnds) {
    struct Case {
        std::string name;
        bool failAfterWait;
        // What happens to the opening while it waits; nothing lets it run to its end.
        std::function<void(task::CancellationTokenSource&, std::optional<task::Task<>>&)> cut;
        task::TaskStatus status;
    };
    const std::vector<Case> cases = {
        {"finished", false, [](auto&, auto&) {}, task::TaskStatus::Succeeded},
        {"failed", true, [](auto&, auto&) {}, task::TaskStatus::Faulted},
        {"canceled", false, [](task::CancellationTokenSource& source, auto&) { source.Cancel(); },
         task::TaskStatus::Canceled},
        {"dropped", false, [](auto&, std::optional<task::Task<>>& opening) { opening.reset(); },
         task::TaskStatus::Canceled},
    };
    for (const Case& c : cases) {
        task::CancellationTokenSource source;
        std::optional<task::Task<>> opening(Open(source.Token(), c.failAfterWait));
        EXPECT_EQ(blocker.Count(), 1) << c.name;

        c.cut(source, opening);
        // Two steps of 0.5 add up to the 1.0 second that Open waits, which lets the first two
        // cases run to their end.
        RunFrameOf(0.5);
        RunFrameOf(0.5);

        EXPECT_EQ(blocker.Count(), 0) << c.name;
        // The dropped case has no task left to ask, so only the count is checked for it.
        if (opening) {
            EXPECT_EQ(opening->Status(), c.status) << c.name;
            if (c.status == task::TaskStatus::Faulted) {
                EXPECT_THROW(opening->GetResult(), std::runtime_error);
            }
        }
    }

    // A token canceled before the opening starts cuts it short at its first wait.
    task::CancellationTokenSource early;
    early.Cancel();
    const task::Task<> opening = Open(early.Token(), false);
    EXPECT_EQ(opening.Status(), task::TaskStatus::Canceled);
    EXPECT_EQ(blocker.Count(), 0);
}

TEST_F(InputBlockerTaskTest, InputComesBackWhenACanceledOpeningLetsGo) {
    task::CancellationTokenSource source;
    const task::Task<> opening = Open(source.Token(), false);
    pointer.Down({500.0f, 900.0f});
    pointer.Up({500.0f, 900.0f});
    EXPECT_TRUE(journal.empty());

    source.Cancel();
    // No frame runs after Cancel, so the block has to be gone by the time Cancel returns.
    pointer.Down({500.0f, 900.0f});

    EXPECT_EQ(journal, (testing::Journal{"world PointerDown", "world InitializePotentialDrag"}));
}

}  // namespace
}  // namespace tobrins::platform::input
