/*
 * Checks how logged errors become analytics events under a limit of ten per one-minute window. The
 * fixture stands in for the log with a map of listeners keyed by token, and for the device clock
 * with a time point that tests move by hand. LogError calls whoever is registered at that moment,
 * so Initialize has to come first for anything to be recorded. The tests cover the limit, the
 * opening of a new window, and removal of the listener by Dispose and by destruction.
 */
#include "analytics/events/ErrorLogEvents.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "analytics/AnalyticsEventInfo.h"
#include "common/AnalyticsName.h"

namespace tobrins::analytics::events {
namespace {

using test_support::RecordingAnalytics;
using namespace std::chrono_literals;

// The log's error listeners and the device clock, both under the test's hand.
class ErrorLogEventsTest : public ::testing::Test {
protected:
    ErrorLogEventsTest() {
        ErrorLogEventsSources sources;
        sources.AddAnyErrorLog = [this](ErrorLogEventsSources::Listener listener) {
            // Tokens count up and are not reused, so a listener registered after a restart cannot
            // be removed with the token of an earlier one.
            const std::uint64_t token = nextToken_++;
            listeners_[token] = std::move(listener);
            return token;
        };
        sources.RemoveAnyErrorLog = [this](std::uint64_t token) { listeners_.erase(token); };
        sources.UtcNow = [this] { return now_; };
        events_ = std::make_unique<ErrorLogEvents>(analytics_, std::move(sources));
    }

    // Sends one error with the three fields the event is expected to pass on. The message goes
    // into str_value, which is how Messages can later tell which errors got through.
    void LogError(const std::string& message) {
        ErrorLogEventsSources::ErrorInfo info;
        info.insert_or_assign("json", "at Game.Tick()");
        info.insert_or_assign("str_value", message);
        info.insert_or_assign("str_value2", "");
        // Iterates over a copy, so a listener that registers or removes itself while being called
        // cannot invalidate the loop.
        const auto listeners = listeners_;
        for (const auto& [token, listener] : listeners) {
            listener(info);
        }
    }

    // Returns the str_value of each recorded event in sending order. The result of Find is
    // dereferenced directly, so every recorded event must have that key.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const AnalyticsEventInfo& event : analytics_.events) {
            messages.push_back(event.Find("str_value")->AsString());
        }
        return messages;
    }

    RecordingAnalytics analytics_;
    std::map<std::uint64_t, ErrorLogEventsSources::Listener> listeners_;
    std::uint64_t nextToken_ = 1;
    std::chrono::system_clock::time_point now_ = std::chrono::system_clock::time_point(1'700'000'000s);
    // Declared after listeners_, so it is destroyed before it. Its destruction calls
    // RemoveAnyErrorLog, which erases from that map.
    std::unique_ptr<ErrorLogEvents> events_;
};

TEST_F(ErrorLogEventsTest, TwelveErrorsInASecondSendTenToTheOwnBackEndsOnly) {
    events_->Initialize();
    for (int i = 1; i <= 12; ++i) {
        // Twelve steps of 50 ms make 600 ms, so all the errors fall into one window and the last
        // two are dropped.
        now_ += 50ms;
        LogError("error " + std::to_string(i));
    }
    ASSERT_EQ(analytics_.events.size(), 10U);
    EXPECT_EQ(Messages().front(), "error 1");
    EXPECT_EQ(Messages().back(), "error 10");
    for (const AnalyticsEventInfo& event : analytics_.events) {
        EXPECT_EQ(event.Name, "error");
        EXPECT_EQ(RecordingAnalytics::Keys(event),
                  (std::vector<std::string>{"json", "str_value", "str_value2"}));
        // A raw message or stack trace never reaches a third party.
        EXPECT_EQ(*event.AnalyticsToSend, (std::vector<common::AnalyticsName>{
                                              common::AnalyticsName::Dump, common::AnalyticsName::Ostrel}));
    }
}

TEST_F(ErrorLogEventsTest, TheWindowMovesOnlyWithAnErrorAMinuteAfterItsStart) {
    events_->Initialize();
    // The clock stands still here, so the eleventh error meets a window already filled by ten and
    // is dropped.
    for (int i = 1; i <= 11; ++i) {
        LogError("first " + std::to_string(i));
    }
    // Just short of a minute the window is still full; at a minute a new one opens with that error.
    now_ += 59s;
    LogError("still full");
    now_ += 1s;
    LogError("new window");
    // The error that opened the window counts towards its limit: one plus these nine makes ten,
    // and the next error is dropped.
    for (int i = 2; i <= 10; ++i) {
        LogError("second " + std::to_string(i));
    }
    LogError("dropped again");
    const std::vector<std::string> messages = Messages();
    // Ten from the first window and ten from the second. Index 10 being the opener shows that
    // neither "first 11" nor "still full" was sent.
    ASSERT_EQ(messages.size(), 20U);
    EXPECT_EQ(messages[9], "first 10");
    EXPECT_EQ(messages[10], "new window");
    EXPECT_EQ(messages[19], "second 10");
}

TEST_F(ErrorLogEventsTest, DisposeRemovesTheListenerAndARestartOpensAFreshWindow) {
    events_->Initialize();
    for (int i = 0; i < 10; ++i) {
        LogError("full");
    }
    events_->Dispose();
    EXPECT_TRUE(listeners_.empty());
    LogError("after dispose");
    EXPECT_EQ(analytics_.events.size(), 10U);

    // A scene's new group starts its window afresh.
    events_->Initialize();
    EXPECT_EQ(listeners_.size(), 1U);
    // The clock has not moved since the ten errors that filled the window, so this one gets
    // through because of the restart and not because time passed.
    LogError("after restart");
    EXPECT_EQ(analytics_.events.size(), 11U);
    // Destroying the object without a preceding Dispose has to remove the listener too.
    events_.reset();
    EXPECT_TRUE(listeners_.empty());
}

}  // namespace
}  // namespace tobrins::analytics::events
