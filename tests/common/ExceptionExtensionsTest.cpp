/*
 * Checks how an exception becomes an error report. ExceptionExtensions gathers the type name, the
 * message and any attached data into JSON text, then hands it to the current ErrorReporter or,
 * when none is installed, writes it to the log. The fixture puts a RecordingReporter into that
 * shared slot before each of its tests and empties it afterwards, and the test without a fixture
 * depends on the slot being empty.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/ErrorReporter.h"
#include "common/ExceptionData.h"
#include "common/ExceptionExtensions.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

namespace json = platform::json;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

class RecordingReporter : public ErrorReporter {
public:
    void ReportError(ErrorData& error) override {
        // The copy is stored before the possible throw, so a report that fails is still recorded.
        reports.push_back(error);
        if (fail) {
            throw std::runtime_error("back end down");
        }
    }

    std::vector<ErrorData> reports;
    bool fail = false;
};

// An exception type of the game that carries data from where it is thrown.
struct ServerError : std::runtime_error, ExceptionData {
    // The entry is made in the constructor, so it is present before any handler can see the
    // exception.
    ServerError() : std::runtime_error("Internal server error") { Data()["Endpoint"] = "profile/save"; }
};

class ExceptionExtensionsTest : public ::testing::Test {
protected:
    // The slot receives the address of a fixture member. TearDown clears it before that member is
    // destroyed, so no dangling pointer is left for the next test.
    void SetUp() override { ErrorReporter::SetCurrent(&reporter_); }
    void TearDown() override { ErrorReporter::SetCurrent(nullptr); }

    // Parsing the reason lets the tests look keys up without depending on their order or on the
    // layout of the text.
    static json::Value ReasonOf(const ErrorData& error) { return json::Parse(error.Reason); }

    RecordingReporter reporter_;
};

TEST_F(ExceptionExtensionsTest, ReportsTypeAndMessageAsGroupAndReason) {
    ExceptionExtensions::LogTobrinsException(std::make_exception_ptr(std::out_of_range("no slot 7")));
    // A given context replaces the group, which otherwise is "type: message". The type still
    // travels in the reason, as the last check shows.
    ExceptionExtensions::LogTobrinsException(std::make_exception_ptr(std::runtime_error("disk")),
                                             "Disk full");

    ASSERT_EQ(reporter_.reports.size(), 2u);
    EXPECT_EQ(reporter_.reports[0].Group, "std::out_of_range: no slot 7");
    const json::Value reason = ReasonOf(reporter_.reports[0]);
    EXPECT_EQ(*reason.Find("ExceptionType"), json::Value("std::out_of_range"));
    EXPECT_EQ(*reason.Find("ExceptionMessage"), json::Value("no slot 7"));
    EXPECT_EQ(reporter_.reports[1].Group, "Disk full");
    EXPECT_EQ(*ReasonOf(reporter_.reports[1]).Find("ExceptionType"), json::Value("std::runtime_error"));
}

TEST_F(ExceptionExtensionsTest, AttachedDataTravelsWithTheExceptionThroughARethrow) {
    std::exception_ptr caught;
    try {
        try {
            throw std::out_of_range("no week");
        } catch (...) {
            // AddData returns the pointer to go on with. The second call must take the first one's
            // result, or "info" would be lost.
            std::exception_ptr withData =
                ExceptionExtensions::AddData(std::current_exception(), "info", "weekId: 3");
            withData = ExceptionExtensions::AddData(withData, "context", "DailyTasksConfig");
            std::rethrow_exception(withData);
        }
    } catch (const std::exception& error) {
        // Attaching data changes neither what() nor the handlers that match: the exception still
        // arrives as a std::exception with its first message.
        EXPECT_STREQ(error.what(), "no week");
        // Kept here because current_exception() returns null once the handler has ended.
        caught = std::current_exception();
    }
    // The reported type is the one thrown at the start, whatever carries the data along.
    EXPECT_EQ(ExceptionExtensions::TypeName(caught), "std::out_of_range");

    ExceptionExtensions::LogTobrinsException(caught, "DailyTasksConfig");

    ASSERT_EQ(reporter_.reports.size(), 1u);
    const json::Value reason = ReasonOf(reporter_.reports[0]);
    // Two attached entries plus ExceptionType and ExceptionMessage make four.
    EXPECT_EQ(reason.Size(), 4u);
    EXPECT_EQ(*reason.Find("info"), json::Value("weekId: 3"));
    EXPECT_EQ(*reason.Find("context"), json::Value("DailyTasksConfig"));
    EXPECT_EQ(*reason.Find("ExceptionType"), json::Value("std::out_of_range"));
    EXPECT_EQ(*reason.Find("ExceptionMessage"), json::Value("no week"));
}

TEST_F(ExceptionExtensionsTest, DataCarriedFromTheThrowSiteKeepsTheTwoKeysOnce) {
    const std::exception_ptr exception = std::make_exception_ptr(ServerError());
    const std::string first = ExceptionExtensions::GetExceptionInfo(exception);
    // The first call leaves ExceptionType and ExceptionMessage in the exception's own data, so the
    // second call finds them already there. Equal texts and a size of 3 (Endpoint and these two)
    // show that they are not added again.
    const std::string second = ExceptionExtensions::GetExceptionInfo(exception);

    EXPECT_EQ(first, second);
    const json::Value reason = json::Parse(second);
    EXPECT_EQ(reason.Size(), 3u);
    EXPECT_EQ(*reason.Find("Endpoint"), json::Value("profile/save"));
    EXPECT_EQ(*reason.Find("ExceptionType"),
              json::Value("tobrins::common::(anonymous namespace)::ServerError"));
    try {
        std::rethrow_exception(exception);
    } catch (const ServerError& error) {
        EXPECT_EQ(error.Data().at("ExceptionMessage"), "Internal server error")
            << "the keys stay on the exception";
    }
}

TEST_F(ExceptionExtensionsTest, OddInputIsLoggedNeverThrown) {
    {
        // The braces end this capture before another one starts further down.
        ScopedLogCapture log;
        // A null pointer stops before the reporter is reached. Each of the two calls logs one
        // error, with or without a context.
        ExceptionExtensions::LogTobrinsException(nullptr, "Context");
        ExceptionExtensions::LogTobrinsException(nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 2u);
        EXPECT_TRUE(log.Contains("Log exception error. Null exception provided", LogLevel::Error));
        EXPECT_TRUE(reporter_.reports.empty());
    }
    EXPECT_EQ(ExceptionExtensions::GetExceptionInfo(nullptr),
              "[Getting exception info failed: no exception]");

    // A thrown int has no what(), so the message is empty and the group ends right after the colon
    // and space.
    ExceptionExtensions::LogTobrinsException(std::make_exception_ptr(42));
    ASSERT_EQ(reporter_.reports.size(), 1u);
    EXPECT_EQ(reporter_.reports[0].Group, "int: ");

    reporter_.fail = true;
    ScopedLogCapture log;
    EXPECT_NO_THROW(
        ExceptionExtensions::LogTobrinsException(std::make_exception_ptr(std::logic_error("x")), "Ctx"));
    // One failed report leaves two entries, one of which says that the report failed, and the
    // reporter's own exception does not reach the caller.
    EXPECT_EQ(log.Count(LogLevel::Exception), 2u);
    EXPECT_TRUE(log.Contains("The error report failed", LogLevel::Exception));
}

TEST(ExceptionExtensionsWithoutReporterTest, LogsTheRecordUntilAReporterIsInstalled) {
    // States the precondition: a reporter left behind by another test would take the record away
    // from the log.
    ASSERT_EQ(ErrorReporter::Current(), nullptr);
    ScopedLogCapture log;
    ExceptionExtensions::LogTobrinsException(std::make_exception_ptr(std::runtime_error("boom")), "Camera");
    // Fatal on purpose, because back() on an empty list would be undefined.
    ASSERT_EQ(log.Count(LogLevel::Exception), 1u);
    const auto& message = log.Messages().back();
    // rfind with position 0 tries the start of the text only, so this is a "starts with" check:
    // the context, a line break, then the JSON object.
    EXPECT_EQ(message.text.rfind("Camera\n{", 0), 0u) << message.text;
    EXPECT_NE(message.text.find("\"ExceptionMessage\": \"boom\""), std::string::npos);
    EXPECT_NE(message.details.find("boom"), std::string::npos);
}

}  // namespace
}  // namespace tobrins::common
