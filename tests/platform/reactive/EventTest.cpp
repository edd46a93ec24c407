/*
 * Checks how an event calls its handlers, in the order they were added, and how it copes when a
 * handler changes the event, throws or destroys it. Add returns a token that names one
 * registration, and Remove takes that token. An Invoke works with the handlers that were present
 * when it began.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Event.h"

namespace tobrins::platform::reactive {
namespace {

using log::LogLevel;
using log::ScopedLogCapture;

TEST(EventTest, RunsHandlersInOrderAndRemovesOneByToken) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    event.Invoke(0, "nobody listens");

    auto handler = [&](int n, const std::string& text) { calls.push_back(text + std::to_string(n)); };
    const auto first = event.Add(handler);
    // The same callable may be registered twice. Each registration has its own token, so removing
    // this one leaves the first in place.
    const auto twice = event.Add(handler);
    event.Add([&](int n, const std::string&) { calls.push_back("other" + std::to_string(n)); });
    event.Invoke(1, "h");
    EXPECT_EQ(calls, (std::vector<std::string>{"h1", "h1", "other1"}));

    EXPECT_TRUE(event.Remove(twice));
    EXPECT_FALSE(event.Remove(twice));
    EXPECT_FALSE(event.Remove(Event<int, const std::string&>::kNoToken));
    calls.clear();
    event.Invoke(2, "h");
    EXPECT_EQ(calls, (std::vector<std::string>{"h2", "other2"}));
    EXPECT_NE(first, twice);
    EXPECT_EQ(event.Count(), 2u);
}

TEST(EventTest, ChangesDuringInvokeTakeEffectAtTheNextInvoke) {
    Event<> event;
    std::vector<std::string> calls;
    Event<>::Token self = Event<>::kNoToken;
    Event<>::Token removedByFirst = Event<>::kNoToken;
    // Both tokens are captured by reference because they get their values only after this lambda
    // is built; it reads them during Invoke.
    self = event.Add([&] {
        calls.push_back("self");
        event.Remove(self);
        event.Remove(removedByFirst);
        event.Add([&] { calls.push_back("added"); });
    });
    removedByFirst = event.Add([&] { calls.push_back("removed"); });
    event.Add([&] { calls.push_back("last"); });

    event.Invoke();
    // "removed" still runs although the first handler took it out, and "added" waits for the next
    // Invoke.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "removed", "last"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "added"}));
}

TEST(EventTest, ThrowingHandlerIsLoggedAndTheNextOnesRun) {
    ScopedLogCapture capture;
    Event<> event;
    int after = 0;
    event.Add([] { throw std::runtime_error("listener broke"); });
    event.Add([&] { ++after; });
    event.Invoke();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(capture.Count(LogLevel::Exception), 1u);
}

TEST(EventTest, EventDestroyedByItsHandlerFinishesTheInvoke) {
    auto event = std::make_unique<Event<int>>();
    std::vector<int> calls;
    event->Add([&](int n) {
        calls.push_back(n);
        // This destroys the event while its Invoke is running. The second handler still has to be
        // called, with 1 + 1 = 2.
        event.reset();
    });
    event->Add([&](int n) { calls.push_back(n + 1); });
    event->Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(EventTest, EmptyHandlerIsRefused) {
    ScopedLogCapture capture;
    Event<> event;
    // A null handler gets no token, is not stored, and is logged as an error.
    EXPECT_EQ(event.Add(nullptr), Event<>::kNoToken);
    EXPECT_TRUE(event.Empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace tobrins::platform::reactive
