/*
 * Checks the JSON shape and the load and save paths of three small records: the sound switches,
 * the analytics session number and the notification groups. Plain records are turned into text and
 * back with ToSavedJson and FromSavedJson, while views are read through a UserDataProxy over the
 * fixture's saver_. The session record goes through its own controller, whose Save leaves the
 * record in the saver's buffer until a later write.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RecordJsonTestSupport.h"
#include "SaverTestSupport.h"
#include "platform/json/Json.h"
#include "userdata/AnalyticsSessionData.h"
#include "userdata/AppMetricaSessionDataController.h"
#include "userdata/AudioVibroData.h"
#include "userdata/NotificationsData.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::userdata {
namespace {

using test_support::FromSavedJson;
using test_support::ToSavedJson;

// This value has to pass through JSON with all its digits; a reader going through a double would
// turn 9223372036854775807 into 9223372036854775808.
constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

class SettingsSessionNotificationRecordsTest : public test_support::SaverFixture {
protected:
    // Returns -1 when there is no file. The result of Find is used unchecked, so a file that
    // exists must hold the sessionNumber key.
    std::int64_t SavedSessionNumber() const {
        const std::optional<std::string> text = Read(Root() / "analyticsSessionData.json");
        return text ? platform::json::Parse(*text).Find("sessionNumber")->AsInt64() : -1;
    }
};

TEST_F(SettingsSessionNotificationRecordsTest, NewRecordsAreWrittenWithTheirKeysAndDefaults) {
    const struct {
        std::string written;
        const char* expected;
    } rows[] = {
        {ToSavedJson(AudioVibroData{}),
         R"({"IsMusicEnabled":false,"IsSoundEnabled":true,"IsVibrationEnabled":true,"Version":0})"},
        {ToSavedJson(AnalyticsSessionData{}), R"({"sessionNumber":0,"Version":0})"},
        {ToSavedJson(NotificationsData{}), R"({"notificationsGroups":{},"Version":0})"},
        {ToSavedJson(NotificationsGroup{}),
         R"({"expirationTimeUtc":0,"workerLimitReachTimeUtc":0,"conesLineEndedTime":0,"freeChestsTimesUtc":[]})"},
    };
    // Whole texts are compared, so a renamed key, a changed default or another key order fails
    // here.
    for (const auto& row : rows) {
        EXPECT_EQ(row.written, row.expected);
    }
}

TEST_F(SettingsSessionNotificationRecordsTest, NotificationGroupsSurviveAWriteAndAReadWithTheirNeverMarks) {
    NotificationsData record;
    NotificationsGroup main;
    main.ExpirationTimeUtc = Never;
    main.WorkerLimitReachTimeUtc = 1'700'003'600;
    main.ConesLineEndedTime = Never;
    main.FreeChestsTimesUtc = {1'700'000'600, 1'700'001'200};
    record.NotificationsGroups.insert_or_assign("Main", main);
    NotificationsGroup event;
    event.ExpirationTimeUtc = 1'700'050'000;
    event.WorkerLimitReachTimeUtc = Never;
    event.ConesLineEndedTime = 1'700'040'000;
    // Main went in first and is expected first in the text, though Event12 comes earlier in the
    // alphabet: the groups keep their insertion order.
    record.NotificationsGroups.insert_or_assign("Event12", event);

    const std::string text = ToSavedJson(record);
    EXPECT_EQ(text,
              R"({"notificationsGroups":{"Main":{"expirationTimeUtc":9223372036854775807,)"
              R"("workerLimitReachTimeUtc":1700003600,"conesLineEndedTime":9223372036854775807,)"
              R"("freeChestsTimesUtc":[1700000600,1700001200]},"Event12":{"expirationTimeUtc":1700050000,)"
              R"("workerLimitReachTimeUtc":9223372036854775807,"conesLineEndedTime":1700040000,)"
              R"("freeChestsTimesUtc":[]}},"Version":0})");
    EXPECT_TRUE(FromSavedJson<NotificationsData>(text) == record);
}

TEST_F(SettingsSessionNotificationRecordsTest, TheViewGivesAGroupViewPerModeInTheRecordsOrder) {
    // Main gives one of its four keys, so its empty list of chest times below comes from the
    // defaults.
    Write(Root() / "notifications.json",
          R"({"notificationsGroups":{"Event3":{"expirationTimeUtc":5,"workerLimitReachTimeUtc":6,)"
          R"("conesLineEndedTime":7,"freeChestsTimesUtc":[8,9]},"Main":{"workerLimitReachTimeUtc":1}}})");
    UserDataProxy<NotificationsData> proxy(saver_);
    proxy.LoadAsync().GetResult();

    const auto groups = proxy.ReadOnly().NotificationsGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups.begin()->first, "Event3");
    const NotificationsGroup::ReadOnly& event = groups.at("Event3");
    EXPECT_EQ(event.WorkerLimitReachTimeUtc(), 6);
    EXPECT_EQ(event.ConesLineEndedTime(), 7);
    EXPECT_EQ(event.FreeChestsTimeUtc(), (std::vector<std::int64_t>{8, 9}));
    EXPECT_EQ(groups.at("Main").WorkerLimitReachTimeUtc(), 1);
    EXPECT_TRUE(groups.at("Main").FreeChestsTimeUtc().empty());
}

TEST_F(SettingsSessionNotificationRecordsTest, TheSwitchesViewShowsTheLoadedRecord) {
    Write(Root() / "audioVibroData.json", R"({"IsMusicEnabled":true,"IsVibrationEnabled":false})");
    UserDataProxy<AudioVibroData> proxy(saver_);
    // Taken before the load, this view looks at the default record, in which music is off.
    const AudioVibroData::ReadOnly before = proxy.ReadOnly();
    proxy.LoadAsync().GetResult();

    EXPECT_TRUE(proxy.ReadOnly().IsMusicEnabled);
    // IsSoundEnabled is not in the file, so its default of true stays.
    EXPECT_TRUE(proxy.ReadOnly().IsSoundEnabled);
    EXPECT_FALSE(proxy.ReadOnly().IsVibrationEnabled);
    // A view taken before the load still shows the record it was made over.
    EXPECT_FALSE(before.IsMusicEnabled);
    EXPECT_FALSE(before == proxy.ReadOnly());
}

TEST_F(SettingsSessionNotificationRecordsTest, TheSessionControllerTouchesNoFileUntilAskedTo) {
    AppMetricaSessionDataController controller(saver_);
    EXPECT_EQ(controller.SessionNumber(), 0);
    EXPECT_EQ(Read(Root() / "analyticsSessionData.json"), std::nullopt);
}

TEST_F(SettingsSessionNotificationRecordsTest, TheSessionControllerLoadsAndSavesItsRecordThroughTheSaver) {
    Write(Root() / "analyticsSessionData.json", R"({"sessionNumber":7,"Version":0})");
    AppMetricaSessionDataController controller(saver_);
    const std::shared_ptr<AnalyticsSessionData> loaded = controller.Load().GetResult();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->SessionNumber, 7);
    EXPECT_EQ(controller.SessionNumber(), 7);

    // The change is made through the pointer that Load returned and is not handed back, so
    // controller and caller have to share one record. The test sets no dirty mark either: Save has
    // to see to that, as the saver skips unmarked records.
    loaded->SessionNumber = 8;
    controller.Save();
    EXPECT_EQ(SavedSessionNumber(), 7);  // buffered, not yet written
    saver_.ForceSave();
    EXPECT_EQ(SavedSessionNumber(), 8);
}

TEST_F(SettingsSessionNotificationRecordsTest, TheSessionControllerKeepsAGivenRecord) {
    auto record = std::make_shared<AnalyticsSessionData>();
    record->SessionNumber = 3;
    // There is no Load call here: a record given to the constructor is in use at once.
    AppMetricaSessionDataController controller(saver_, record);
    EXPECT_EQ(controller.SessionNumber(), 3);
}

}  // namespace
}  // namespace tobrins::userdata
