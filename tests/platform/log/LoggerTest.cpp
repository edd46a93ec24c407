/*
 * Checks how a log message travels from the static Logger calls to the sink and the registered
 * handlers, including filtering, concealing, tag removal and feature prefixes. Handlers belong to
 * the shared Logger, not to a test, so the tests take theirs off again; a leftover one would keep
 * references to dead locals. Most tests read the messages from a ScopedLogCapture, and one reads
 * the real terminal output.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/log/Logger.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::log {
namespace {

TEST(LoggerTest, FilterDropsLowerLevelsForSinkAndHandlers) {
    ScopedLogCapture capture;
    int handled = 0;
    const auto id = Logger::AddHandler([&](const LogMessage&) { ++handled; });
    // Of the four calls below, Log falls under this level; Warning, Error and Exception pass,
    // which gives the count of 3.
    Logger::SetFilter(LogLevel::Warning);

    Logger::Log("dropped {}", 1);
    Logger::Warning("kept {}", 2);
    Logger::Error("kept {}", 3);
    Logger::Exception(std::runtime_error("boom"), "while testing");

    Logger::RemoveHandler(id);
    ASSERT_EQ(capture.Messages().size(), 3u);
    EXPECT_EQ(handled, 3);
    EXPECT_EQ(capture.Messages()[0].text, "kept 2");
    EXPECT_EQ(capture.Messages()[2].level, LogLevel::Exception);
    EXPECT_EQ(capture.Messages()[2].text, "while testing");
    EXPECT_NE(capture.Messages()[2].details.find("boom"), std::string::npos);
}

// A concealed credential never reaches a sink or a handler, in a message's text or its details;
// short values would hide ordinary words and are not taken.
TEST(LoggerTest, AConcealedValueNeverReachesTheSinkOrAHandler) {
    ScopedLogCapture capture;
    std::string handled;
    const auto id =
        Logger::AddHandler([&](const LogMessage& message) { handled += message.text + message.details; });
    Logger::Conceal("dev-1234abcd");
    Logger::Conceal("short");

    Logger::Warning("id dev-1234abcd and again dev-1234abcd, short stays");
    Logger::Write(LogLevel::Error, "request", R"({"device": {"id": "dev-1234abcd"}})");

    Logger::RemoveHandler(id);
    // Concealed values stay with the shared Logger, so they are cleared to keep them from altering
    // the messages of later tests.
    Logger::ClearConcealedForTests();
    ASSERT_EQ(capture.Messages().size(), 2u);
    EXPECT_EQ(capture.Messages()[0].text, "id [concealed] and again [concealed], short stays");
    EXPECT_EQ(capture.Messages()[1].details, R"({"device": {"id": "[concealed]"}})");
    EXPECT_EQ(handled.find("dev-1234abcd"), std::string::npos);
}

// The terminal shows what a player can read: no colour or weight tags. Handlers, which feed the
// log file and the error reports, get the message as it was written.
TEST(LoggerTest, TheTerminalLeavesOutRichTextTagsAndHandlersKeepThem) {
    std::string handled;
    // No ScopedLogCapture is set up here, so that the output reaches stderr. The handler assigns
    // instead of appending, so only the last message is left to compare.
    const auto id = Logger::AddHandler([&](const LogMessage& message) { handled = message.text; });
    ::testing::internal::CaptureStderr();
    // The bare "<" in "x < y" opens no known tag and must survive, as must <unknown> in the next
    // message.
    Logger::Log("<color=#2ECC71><b>AnalyticsEvent:</b> x < y</color>");
    Logger::Write(LogLevel::Error, "<i>failed</i>", "<color=red>asset</color> <unknown>");
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    Logger::RemoveHandler(id);
    EXPECT_EQ(terminal, "[log] AnalyticsEvent: x < y\n[error] failed: asset <unknown>\n");
    EXPECT_EQ(handled, "<i>failed</i>");
}

TEST(LoggerTest, FeatureLogPrefixesItsMessages) {
    ScopedLogCapture capture;
    FeatureLog log("Promotions");
    log.Warning("bad entry {}", "x");
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_EQ(capture.Messages()[0].text, "Promotions> bad entry x");
}

TEST(LoggerTest, HandlerThatLogsIsNotReenteredAndOthersSeeBoth) {
    ScopedLogCapture capture;
    int selfCalls = 0;
    std::vector<std::string> seenByOther;
    const auto a = Logger::AddHandler([&](const LogMessage& m) {
        ++selfCalls;
        if (m.level == LogLevel::Error) {
            // This nested call runs while the outer message is still being delivered. Handler a is
            // skipped for it, but b gets it at once, so b sees "report for failure" before
            // "failure".
            Logger::Log("report for {}", m.text);
        }
    });
    const auto b = Logger::AddHandler([&](const LogMessage& m) { seenByOther.push_back(m.text); });

    Logger::Error("failure");

    Logger::RemoveHandler(a);
    Logger::RemoveHandler(b);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(seenByOther, (std::vector<std::string>{"report for failure", "failure"}));
    EXPECT_EQ(capture.Messages().size(), 2u);
}

TEST(LoggerTest, HandlerMayRemoveItselfAndThrowingHandlerDoesNotStopDelivery) {
    ScopedLogCapture capture;
    int later = 0;
    // Declared before the handler because the lambda captures it by reference and reads the id
    // only when a message arrives, after the assignment.
    Logger::HandlerId self = 0;
    self = Logger::AddHandler([&](const LogMessage&) { Logger::RemoveHandler(self); });
    // Registered ahead of the counter, so the counter reaches 2 only if delivery goes on after a
    // throw.
    const auto thrower = Logger::AddHandler([](const LogMessage&) { throw std::runtime_error("handler"); });
    const auto counter = Logger::AddHandler([&](const LogMessage&) { ++later; });

    Logger::Warning("one");
    Logger::Warning("two");

    Logger::RemoveHandler(thrower);
    Logger::RemoveHandler(counter);
    EXPECT_EQ(later, 2);
}

}  // namespace
}  // namespace tobrins::platform::log
