#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log/Logger.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::log {
namespace {

TEST(LoggerTest, FilterDropsLowerLevelsForSinkAndHandlers) {
    ScopedLogCapture capture;
    int handled = 0;
    const auto id = Logger::AddHandler([&](const LogMessage&) { ++handled; });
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
    Logger::HandlerId self = 0;
    self = Logger::AddHandler([&](const LogMessage&) { Logger::RemoveHandler(self); });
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
