/*
 * Checks how the history of earlier process exits is asked for, parsed and kept. The platform call
 * is passed in as a function that takes a length and returns JSON, so lambdas stand in for the
 * platform here. HistoricalProcessExitReasons turns the answer, or a failure, into
 * ProcessExitReasonsData; the service asks for it during Initialize and holds the result for
 * Data().
 */
#include "startup/HistoricalProcessExitReasons.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"
#include "startup/HistoricalProcessExitReasonsService.h"

namespace tobrins::startup {
namespace {

// An answer with two runs. The timestamps exceed 32 bits, and the two entries differ in their
// values, so a mixed-up key or entry shows.
constexpr const char* kTwoReasons = R"({"hasError":false,"error":"","data":[
    {"timestamp":1700000000123,"reason":"ANR","description":"input dispatching timed out","importance":"FOREGROUND",
     "pid":4242,"processName":"com.game","status":0,"rss":1048576,"pss":524288},
    {"timestamp":1700000100000,"reason":"LOW_MEMORY","description":"","importance":"CACHED",
     "pid":4343,"processName":"com.game","status":9,"rss":1,"pss":2}]})";

TEST(HistoricalProcessExitReasonsTest, TheRequestedLengthIsAtLeastOne) {
    struct Case {
        int requested;
        int asked;
    };
    // Lengths below one are raised to one: -3 and 0 both ask for 1, while 2 and 5 pass unchanged.
    for (const Case& c : {Case{-3, 1}, Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{5, 5}}) {
        SCOPED_TRACE(c.requested);
        std::vector<int> asked;
        const HistoricalProcessExitReasons reasons([&](int length) {
            asked.push_back(length);
            return std::string(R"({"hasError":false,"error":"","data":[]})");
        });
        reasons.Get(c.requested);
        // Comparing the whole list also proves that one Get makes exactly one platform call.
        EXPECT_EQ(asked, std::vector<int>{c.asked});
    }
}

TEST(HistoricalProcessExitReasonsTest, ThePlatformsAnswerIsReadWithItsKeys) {
    const HistoricalProcessExitReasons reasons([](int) { return std::string(kTwoReasons); });
    const ProcessExitReasonsData data = reasons.Get(5);

    EXPECT_FALSE(data.HasError);
    // Has to be an ASSERT: the lines below index into the list and must not run if it is shorter.
    ASSERT_EQ(data.Data.size(), 2u);
    const ProcessExitReason& first = data.Data[0];
    EXPECT_EQ(first.Timestamp, 1700000000123);
    EXPECT_EQ(first.Reason, "ANR");
    EXPECT_EQ(first.Description, "input dispatching timed out");
    EXPECT_EQ(first.Importance, "FOREGROUND");
    EXPECT_EQ(first.Pid, 4242);
    EXPECT_EQ(first.ProcessName, "com.game");
    EXPECT_EQ(first.Status, 0);
    EXPECT_EQ(first.Rss, 1048576);
    EXPECT_EQ(first.Pss, 524288);
    EXPECT_EQ(data.Data[1].Status, 9);
}

// No failure may leave Get as an exception. Each case has to come back with the error flag, some
// text and no entries.
TEST(HistoricalProcessExitReasonsTest, EveryFailureBecomesDataWithTheError) {
    platform::log::ScopedLogCapture capture;
    struct Case {
        const char* name;
        HistoricalProcessExitReasons::PlatformQuery query;
        // For broken JSON this is empty, because the parser's wording is not fixed here. find("")
        // matches any text, so there only the check for a non-empty error counts.
        std::string message;  // a part of the expected error text
    };
    const std::vector<Case> cases = {
        {"platform side missing", {}, "no platform side"},
        {"call fails", [](int) -> std::string { throw std::runtime_error("class not found"); },
         "class not found"},
        {"not JSON", [](int) { return std::string("{\"hasError\":"); }, ""},
        {"not an object", [](int) { return std::string("[1,2]"); }, "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The query is copied into a temporary that lives until Get has returned its data by
        // value.
        const ProcessExitReasonsData data = HistoricalProcessExitReasons(c.query).Get(5);
        EXPECT_TRUE(data.HasError);
        EXPECT_FALSE(data.Error.empty());
        EXPECT_NE(data.Error.find(c.message), std::string::npos) << data.Error;
        EXPECT_TRUE(data.Data.empty());
    }
}

TEST(HistoricalProcessExitReasonsTest, ThisPlatformAnswersWithAnEmptyHistory) {
    HistoricalProcessExitReasonsService service;
    // Before Initialize there is no answer at all, which is different from an answer with an empty
    // list.
    EXPECT_FALSE(service.Data().has_value());

    service.Initialize();

    ASSERT_TRUE(service.Data().has_value());
    EXPECT_FALSE(service.Data()->HasError);
    EXPECT_TRUE(service.Data()->Data.empty());
}

TEST(HistoricalProcessExitReasonsTest, TheServiceAsksForFiveRunsOnce) {
    std::vector<int> asked;
    // The lambda keeps a reference to asked, so that vector is declared before the service and
    // outlives it.
    HistoricalProcessExitReasonsService service(HistoricalProcessExitReasons([&](int length) {
        asked.push_back(length);
        return std::string(kTwoReasons);
    }));

    service.Initialize();

    // One element holding 5 shows both the requested length and that Initialize asks a single
    // time.
    EXPECT_EQ(asked, std::vector<int>{5});
    EXPECT_EQ(service.Data()->Data.size(), 2u);
}

}  // namespace
}  // namespace tobrins::startup
