/*
 * Checks that SequentialReloads starts a reload only once the one before it has ended, failed or
 * been dropped. Completion sources hold reloads open, and a journal of starts and ends shows the
 * order.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/SequentialReloads.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::config {
namespace {

using platform::task::Task;
using platform::task::TaskCompletionSource;

// A reload that notes when it starts and ends when its source completes.
Task<> Step(std::vector<std::string>& journal, std::string name, TaskCompletionSource<> done) {
    journal.push_back(name + " starts");
    Task<> wait = done.Task();
    co_await std::move(wait);
    journal.push_back(name + " ends");
}

TEST(SequentialReloadsTest, ReloadsRunOneAfterAnotherWhateverTheOutcomeOfEach) {
    SequentialReloads reloads;
    std::vector<std::string> journal;
    TaskCompletionSource<> first;
    TaskCompletionSource<> third;
    Task<> one = reloads.Run([&] { return Step(journal, "one", first); });
    // This lambda throws before any task exists, and the exception must still surface through two,
    // not through Run.
    Task<> two = reloads.Run([&]() -> Task<> {
        journal.push_back("two fails");
        throw std::runtime_error("broken");
    });
    Task<> three = reloads.Run([&] { return Step(journal, "three", third); });
    EXPECT_EQ(journal, std::vector<std::string>{"one starts"});

    // Completing the first source runs the chain at once: one ends, two fails and three starts
    // before this call returns.
    first.TrySetResult();
    EXPECT_TRUE(one.IsCompleted());
    EXPECT_THROW(two.GetResult(), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"one starts", "one ends", "two fails", "three starts"}));
    third.TrySetResult();
    EXPECT_TRUE(three.IsCompleted());
}

TEST(SequentialReloadsTest, AReloadThatIsDroppedHalfWayDoesNotHoldUpTheNext) {
    SequentialReloads reloads;
    std::vector<std::string> journal;
    TaskCompletionSource<> never;
    TaskCompletionSource<> done;
    // Held by pointer so that the unfinished task can be destroyed at a chosen moment.
    auto dropped = std::make_unique<Task<>>(reloads.Run([&] { return Step(journal, "dropped", never); }));
    Task<> next = reloads.Run([&] { return Step(journal, "next", done); });
    dropped.reset();
    EXPECT_EQ(journal, (std::vector<std::string>{"dropped starts", "next starts"}));
    done.TrySetResult();
    EXPECT_TRUE(next.IsCompleted());
}

}  // namespace
}  // namespace tobrins::config
