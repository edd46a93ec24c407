/*
 * Checks the fields that are added to each event before it is sent: counters, session, levels,
 * user ids and build. The fixture feeds the filler through callbacks that read its own members, so
 * a test can change the game state between two events. The filler is created on first use and kept
 * for the rest of the test, which lets files be prepared beforehand and lets the event counter run
 * on.
 */
#include <string>

#include <gtest/gtest.h>

#include "analytics/AnalyticsEventInfo.h"
#include "analytics/AnrManager.h"
#include "analytics/TobrinsAnalyticsFillCommonFields.h"
#include "common/ServerTime.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::analytics {
namespace {

using platform::json::Value;

class CommonFieldsTest : public ::testing::Test {
protected:
    CommonFieldsTest() {
        userdata::UserDataSaver::SetSaveDirectoryForTests(directory_.Path());
        // The lambdas capture this and read the members at call time, so a later change to
        // mainMode_ or liveUid_ is seen by the existing filler.
        sources_.IsMainMode = [this] { return mainMode_; };
        sources_.ModeLevel = [this] { return modeLevel_; };
        sources_.PlayerLevelWhenEventStarted = [] { return 9; };
        sources_.Uid = [this] { return liveUid_; };
        sources_.OriginUserId = [this] { return liveUid_; };
        sources_.CurrentBuild = "1.2.3";
    }
    ~CommonFieldsTest() override { userdata::UserDataSaver::SetSaveDirectoryForTests({}); }

    // Anything the filler should find at start-up must be in place before the first call. EXPECT
    // is used because ASSERT does not compile in a function that returns a value.
    TobrinsAnalyticsFillCommonFields& Filler() {
        if (filler_ == nullptr) {
            filler_ = std::make_unique<TobrinsAnalyticsFillCommonFields>(sources_, saver_);
            auto initialized = filler_->Initialize();
            EXPECT_TRUE(initialized.IsCompleted());
            initialized.GetResult();
        }
        return *filler_;
    }
    // Takes the event by value, so the caller's copy stays without the common fields.
    AnalyticsEventInfo Filled(AnalyticsEventInfo event) {
        Filler().FillCommonFields(event);
        return event;
    }

    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory directory_;
    AnrManager anr_;
    userdata::UserDataSaver saver_{anr_};
    TobrinsAnalyticsFillCommonFields::Sources sources_;
    std::unique_ptr<TobrinsAnalyticsFillCommonFields> filler_;
    bool mainMode_ = true;
    std::int32_t modeLevel_ = 4;
    std::int32_t liveUid_ = 0;
};

// Until SetSessionIndex() is called the session is reported as -1. Setting it does not restart the
// event counter, which goes on to 2.
TEST_F(CommonFieldsTest, CountsTheEventsAndReportsTheSessionOnceKnown) {
    const AnalyticsEventInfo first = Filled(AnalyticsEventInfo("a"));
    EXPECT_EQ(first.Find("event_index")->AsInt64(), 1);
    EXPECT_EQ(first.Find("session_index")->AsInt64(), -1);
    EXPECT_EQ(first.Find("event_name")->AsString(), "a");
    EXPECT_EQ(first.Find("platform_type")->AsString(), "android");
    EXPECT_EQ(first.Find("current_build")->AsString(), "1.2.3");

    Filler().SetSessionIndex(42);
    const AnalyticsEventInfo second = Filled(AnalyticsEventInfo("b"));
    EXPECT_EQ(second.Find("event_index")->AsInt64(), 2);
    EXPECT_EQ(second.Find("session_index")->AsInt64(), 42);
}

// An event_type of 5 set by the sender survives, while its level of 99 gives way to 5, the stored
// level 4 plus one.
TEST_F(CommonFieldsTest, KeepsAnEventTypeOfItsOwnButReplacesTheLevel) {
    AnalyticsEventInfo event("e");
    event.Parameters.insert_or_assign("event_type", Value(5));
    event.Parameters.insert_or_assign("level", Value(99));
    const AnalyticsEventInfo filled = Filled(event);
    EXPECT_EQ(filled.Find("event_type")->AsInt64(), 5);
    EXPECT_EQ(filled.Find("level")->AsInt64(), 5);
}

// Stored levels are reported plus one. In the main mode 4 becomes level 5 with a null event_level
// and type 1. In an event the level comes from the callback's 9 and becomes 10, while the stored 2
// becomes event_level 3 with type 2.
TEST_F(CommonFieldsTest, ReportsTheLevelsOfTheMainGameAndOfAnEvent) {
    struct Case {
        bool main;
        std::int32_t stored;
        std::int64_t level;
        Value eventLevel;
        std::int64_t eventType;
    };
    for (const Case& test : {Case{true, 4, 5, Value(), 1}, Case{false, 2, 10, Value(3), 2}}) {
        mainMode_ = test.main;
        modeLevel_ = test.stored;
        const AnalyticsEventInfo filled = Filled(AnalyticsEventInfo("e"));
        EXPECT_EQ(filled.Find("level")->AsInt64(), test.level);
        // Find() returns a pointer, so this separates a field that is present with a null value
        // from one that is absent.
        ASSERT_NE(filled.Find("event_level"), nullptr);
        EXPECT_EQ(*filled.Find("event_level"), test.eventLevel);
        EXPECT_EQ(filled.Find("event_type")->AsInt64(), test.eventType);
    }
}

// A live id of 0 means none is known yet, so the file's Uid 8 is used. A live 11 takes precedence,
// and going back to 0 brings back the file's values, here OriginUserId 7.
TEST_F(CommonFieldsTest, FallsBackToTheIdsOnDiskAtStartUp) {
    ASSERT_TRUE(platform::device::FileSystem::WriteAllText(directory_ / "authorization.json",
                                                           R"({"OriginUserId":7,"Uid":8})"));
    EXPECT_EQ(Filled(AnalyticsEventInfo("e")).Find("uid")->AsInt64(), 8);
    liveUid_ = 11;
    EXPECT_EQ(Filled(AnalyticsEventInfo("e")).Find("uid")->AsInt64(), 11);
    liveUid_ = 0;
    EXPECT_EQ(Filled(AnalyticsEventInfo("e")).Find("origin_user_id")->AsInt64(), 7);
}

// The time is UTC, month first, with two-digit fields and a 24-hour clock. 1700000000 is 19675
// full days plus 80000 seconds, and 80000 seconds are 22:13:20.
TEST(CommonFieldsDateTest, WritesTheInvariantGeneralFormat) {
    EXPECT_EQ(TobrinsAnalyticsFillCommonFields::FormatDate(1700000000), "11/14/2023 22:13:20");
    EXPECT_EQ(TobrinsAnalyticsFillCommonFields::FormatDate(0), "01/01/1970 00:00:00");
}

}  // namespace
}  // namespace tobrins::analytics
