/*
 * Checks how LogHandler turns errors and exceptions from the process log into dictionaries for its
 * listeners and into text lines in a bounded buffer. For an exception the before-exception
 * listeners first fill a snapshot, then the error listeners receive text, details and snapshot. A
 * failing or logging listener must neither stop this nor feed back into it. The handler hears the
 * log between Initialize and Dispose, while direct calls to CreateErrorAnalyticsEvent work without
 * either.
 */
#include "startup/LogHandler.h"

#include <chrono>
#include <list>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/Logger.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "platform/time/ManualWallClock.h"

namespace tobrins::startup {
namespace {

using platform::json::Value;
using platform::log::Logger;
using platform::log::LogLevel;

// A handler watching the real process log, with the log kept off stderr and a fixed device clock.
class LogHandlerTest : public ::testing::Test {
protected:
    // Buffer entries begin with the device clock's time, so it is fixed to make whole lines
    // comparable. Month comes before day: 5 March is written as 03/05/2024.
    LogHandlerTest() {
        // 2024-03-05 07:08:09 UTC
        clock_.Set(platform::time::WallClock::FromUnixSeconds(1709622489));
        platform::time::WallClock::SetCurrent(&clock_);
        handler_.Initialize();
        handler_.AddAnyErrorLog([this](const LogDictionary& info) { raised_.push_back(info); });
    }
    ~LogHandlerTest() override {
        // Ends the handling before the clock is removed and before raised_, which the listener
        // writes to, is destroyed.
        handler_.Dispose();
        platform::time::WallClock::SetCurrent(nullptr);
    }

    // Copies the buffer into a vector so that it can be compared with a list of expected lines.
    std::vector<std::string> BufferTexts() const {
        return {handler_.Buffer().begin(), handler_.Buffer().end()};
    }

    platform::log::ScopedLogCapture capture_;
    platform::time::ManualWallClock clock_;
    LogHandler handler_;
    std::vector<LogDictionary> raised_;
};

TEST_F(LogHandlerTest, OnlyErrorsAndExceptionsAreHandled) {
    handler_.SetBufferSize(10);
    struct Case {
        LogLevel level;
        bool handled;
    };
    for (const Case& c : {Case{LogLevel::Log, false}, Case{LogLevel::Warning, false},
                          Case{LogLevel::Error, true}, Case{LogLevel::Exception, true}}) {
        SCOPED_TRACE(std::string(platform::log::ToString(c.level)));
        raised_.clear();
        // The buffer is not emptied between the cases, so the growth is checked and not the total.
        const std::size_t buffered = handler_.Buffer().size();
        Logger::Write(c.level, "message");
        EXPECT_EQ(raised_.size(), c.handled ? 1u : 0u);
        EXPECT_EQ(handler_.Buffer().size(), buffered + (c.handled ? 1 : 0));
    }
}

TEST_F(LogHandlerTest, DirectCallsIgnoreTheNonErrorTypesAndHandleAssertions) {
    handler_.SetBufferSize(10);
    // These calls bypass the log and its levels. They use LogType, which also has the assertion
    // type, and that one is handled like an error.
    handler_.CreateErrorAnalyticsEvent("plain", "", LogType::Log);
    handler_.CreateErrorAnalyticsEvent("warn", "", LogType::Warning);
    handler_.CreateErrorAnalyticsEvent("failed check", "at Check()", LogType::Assert);

    ASSERT_EQ(raised_.size(), 1u);
    EXPECT_EQ(raised_[0].at("str_value"), Value("failed check"));
    EXPECT_EQ(raised_[0].at("str_value2"), Value(""));
    // An entry is the prefix, the time, the text, then a space, a line break, a space and the
    // trace.
    EXPECT_EQ(BufferTexts(),
              std::vector<std::string>{"TimeUTC:03/05/2024 07:08:09 failed check \n at Check()"});
}

TEST_F(LogHandlerTest, AnErrorGivesTheTextTheDetailsAndAnEmptySnapshot) {
    Logger::Write(LogLevel::Error, "Shop> no price", "while opening");

    ASSERT_EQ(raised_.size(), 1u);
    const LogDictionary& info = raised_[0];
    std::vector<std::string> keys;
    // Collecting the keys shows that there are these three and no others.
    for (const auto& [key, value] : info) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"json", "str_value", "str_value2"}));
    EXPECT_EQ(info.at("json"), Value("while opening"));
    EXPECT_EQ(info.at("str_value"), Value("Shop> no price"));
    // A plain error takes no snapshot and gives empty text; an exception with no facts gives "{}"
    // instead.
    EXPECT_EQ(info.at("str_value2"), Value(""));
}

TEST_F(LogHandlerTest, AnExceptionCarriesTheSnapshotOfTheInfoListenersInOrder) {
    // The three keys are not in alphabetical order, so the expected text also proves that the
    // dictionary keeps the order of insertion. The long number has to appear digit for digit and
    // without quotes.
    handler_.AddBeforeExceptionLog([](LogDictionary& info) {
        info.insert_or_assign("LoginCount", Value(3));
        info.insert_or_assign("Hard",
                              Value(platform::numeric::BigInteger::Parse("123456789012345678901234567890")));
    });
    handler_.AddBeforeExceptionLog(
        [](LogDictionary& info) { info.insert_or_assign("Branch", Value("main")); });

    Logger::Exception(std::runtime_error("boom"), "Mining> tick failed");

    ASSERT_EQ(raised_.size(), 1u);
    // The context passed with the exception becomes the main text, and the exception's own message
    // goes into the details.
    EXPECT_EQ(raised_[0].at("str_value"), Value("Mining> tick failed"));
    EXPECT_NE(raised_[0].at("json").AsString().find("boom"), std::string::npos);
    EXPECT_EQ(raised_[0].at("str_value2"),
              Value(R"({"LoginCount":3,"Hard":123456789012345678901234567890,"Branch":"main"})"));
}

TEST_F(LogHandlerTest, AnExceptionWithoutInfoListenersGivesAnEmptyObject) {
    Logger::Exception(std::runtime_error("boom"));
    ASSERT_EQ(raised_.size(), 1u);
    EXPECT_EQ(raised_[0].at("str_value2"), Value("{}"));
}

TEST_F(LogHandlerTest, AFailingInfoListenerEmptiesTheSnapshotButTheMessageIsStillBuffered) {
    handler_.SetBufferSize(5);
    bool laterListenerRan = false;
    // Succeeds before the next listener fails. Its fact is thrown away as well, so a snapshot is
    // either complete or empty.
    handler_.AddBeforeExceptionLog([](LogDictionary& info) { info.insert_or_assign("Level", Value(4)); });
    handler_.AddBeforeExceptionLog([](LogDictionary&) { throw std::runtime_error("no level state"); });
    handler_.AddBeforeExceptionLog([&](LogDictionary&) { laterListenerRan = true; });

    Logger::Exception(std::runtime_error("boom"), "context");

    ASSERT_EQ(raised_.size(), 1u);
    EXPECT_EQ(raised_[0].at("str_value2"), Value(""));
    // The first failure ends the collecting, so listeners added later are not called for this
    // exception.
    EXPECT_FALSE(laterListenerRan);
    EXPECT_EQ(handler_.Buffer().size(), 1u);
    EXPECT_EQ(capture_.Messages().size(), 1u);  // the failure itself logs nothing
}

TEST_F(LogHandlerTest, AFailingErrorListenerIsDroppedWithoutLoggingAndWithoutLosingTheEntry) {
    handler_.SetBufferSize(5);
    // Added after the fixture's listener, and throws for both errors. The handler must catch this
    // itself, so that nothing reaches the code that logged.
    handler_.AddAnyErrorLog([](const LogDictionary&) { throw std::runtime_error("analytics down"); });

    Logger::Error("first");
    Logger::Error("second");

    EXPECT_EQ(raised_.size(), 2u);
    EXPECT_EQ(handler_.Buffer().size(), 2u);
    // Just the two original errors: the failure is not logged, since that would be another error
    // for the same listeners.
    EXPECT_EQ(capture_.Messages().size(), 2u);
}

TEST_F(LogHandlerTest, AListenerThatLogsAnErrorIsNotFedItsOwnMessage) {
    handler_.SetBufferSize(5);
    int calls = 0;
    handler_.AddAnyErrorLog([&](const LogDictionary&) {
        ++calls;
        // Logs from within the handling. If this message were handled too, the listener would call
        // itself without end.
        Logger::Error("while sending the error event");
    });

    Logger::Error("original");

    EXPECT_EQ(calls, 1);
    // The nested message does reach the log, but it gets neither an entry in the buffer nor a
    // second call.
    EXPECT_EQ(BufferTexts().size(), 1u);
    EXPECT_TRUE(capture_.Contains("while sending the error event"));
}

TEST_F(LogHandlerTest, WithoutABufferSizeNothingIsKeptButListenersStillHear) {
    Logger::Error("early");
    EXPECT_EQ(raised_.size(), 1u);
    EXPECT_TRUE(handler_.Buffer().empty());
}

// The first entry stays for good, and the rest of the buffer holds the newest ones. With size 3, D
// pushes out B and leaves A, C, D; with size 1 there is room for nothing but A.
TEST_F(LogHandlerTest, TheBufferKeepsTheFirstEntryAndTheNewestOnes) {
    struct Case {
        int size;
        std::vector<std::string> logged;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        {3, {"A", "B", "C", "D"}, {"A", "C", "D"}},
        {3, {"A", "B"}, {"A", "B"}},
        {1, {"A", "B", "C"}, {"A"}},
        {2, {"A", "B", "C", "D", "E"}, {"A", "E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << ", " << c.logged.size() << " messages");
        // A new handler for each case starts with an empty buffer. It is not initialized, so its
        // entries come solely from the direct calls below.
        LogHandler handler;
        handler.SetBufferSize(c.size);
        for (const std::string& text : c.logged) {
            handler.CreateErrorAnalyticsEvent(text, "trace", LogType::Error);
        }
        std::vector<std::string> kept;
        for (const std::string& entry : handler.Buffer()) {
            kept.push_back(entry);
        }
        std::vector<std::string> expected;
        for (const std::string& text : c.kept) {
            expected.push_back("TimeUTC:03/05/2024 07:08:09 " + text + " \n trace");
        }
        EXPECT_EQ(kept, expected);
    }
}

TEST_F(LogHandlerTest, RemovedListenersAndDisposeStopTheHandling) {
    handler_.SetBufferSize(5);
    int extra = 0;
    const LogHandler::Token token = handler_.AddAnyErrorLog([&](const LogDictionary&) { ++extra; });
    EXPECT_TRUE(handler_.RemoveAnyErrorLog(token));
    // A token is good for one removal; using it again reports false and changes nothing.
    EXPECT_FALSE(handler_.RemoveAnyErrorLog(token));
    Logger::Error("one");
    EXPECT_EQ(extra, 0);
    EXPECT_EQ(raised_.size(), 1u);

    // Disposing stops the handling but keeps the buffer, which still holds "one". The fixture's
    // destructor disposes again, so a second call has to be harmless.
    handler_.Dispose();
    Logger::Error("two");
    EXPECT_EQ(raised_.size(), 1u);
    EXPECT_EQ(handler_.Buffer().size(), 1u);
}

TEST_F(LogHandlerTest, MessagesOfOtherThreadsAreNotHandled) {
    handler_.SetBufferSize(5);
    std::thread worker([] { Logger::Error("from a worker"); });
    // Joined before the checks, so the worker's message has certainly been written by then.
    worker.join();
    EXPECT_TRUE(raised_.empty());
    EXPECT_TRUE(handler_.Buffer().empty());
}

}  // namespace
}  // namespace tobrins::startup
