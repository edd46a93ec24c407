/*
 * Checks how the scheduler turns the game's timers into an ordered list of local reminder times,
 * and what it keeps in the stored record. A test sets the clock and the sources, calls
 * UpdateNotificationSchedule, which brings the record's per-mode groups up to date, and then reads
 * the list from GetNotificationToSchedule. The timers are given in UTC seconds, while the event's
 * reminder and the results are in local time, so two helpers express both through the same day and
 * hour. The day window and the spacing are also tested on their own through GetAdjustedTime.
 */
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/INotificationScheduleSources.h"
#include "ads/NotificationScheduler.h"
#include "support/AdsClockFixture.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/NotificationsData.h"

namespace tobrins::ads {
namespace {

using std::chrono::hours;
using std::chrono::local_seconds;
using std::chrono::minutes;

constexpr std::int64_t Never = NotificationScheduler::Never;

// Answers with whatever a test puts into the fields. The defaults stand for the main game with
// nothing running: empty optionals, no chests and a cones time of 0, none of which leads to a
// reminder.
class SchedulerTestSources final : public INotificationScheduleSources {
public:
    std::string CurrentEventId() const override { return eventId; }
    std::optional<std::int64_t> EventEndTimeUtc(const std::string&) const override { return eventEnd; }
    std::optional<std::int64_t> WorkerLimitReachTimeUtc() const override { return workerLimit; }
    std::vector<std::int64_t> NextFreeChestTimesUtc() const override { return freeChests; }
    std::int64_t ConesLineEndedTime() const override { return conesEnd; }
    std::optional<EventNotificationInfo> NextEventNotification() const override { return event; }
    std::int64_t LastVisitTimeUtc() const override { return lastVisit; }

    std::string eventId = "Main";
    std::optional<std::int64_t> eventEnd;
    std::optional<std::int64_t> workerLimit;
    std::vector<std::int64_t> freeChests;
    std::int64_t conesEnd = 0;
    std::optional<EventNotificationInfo> event;
    std::int64_t lastVisit = 0;
};

// The test's zone is three hours ahead of UTC; day 0 is the start day of the clock fixture.
class NotificationSchedulerTest : public test_support::AdsClockFixture {
protected:
    static constexpr std::int64_t ZoneOffset = 3 * 3600;

    // Unix seconds at which the local clock shows day, hour and minute.
    static std::int64_t UtcAt(int day, int hour, int minute = 0) {
        // Noon on day 0 is the start plus 43200 seconds less the zone's 10800, that is the start
        // plus nine hours.
        return test_support::AdsTestStartUtc + day * 86400 + hour * 3600 + minute * 60 - ZoneOffset;
    }
    static local_seconds LocalAt(int day, int hour, int minute = 0) {
        // Adds the offset back, so the value reads like the local clock: LocalAt(0, 12) is the
        // start plus twelve hours.
        return local_seconds(std::chrono::seconds(UtcAt(day, hour, minute) + ZoneOffset));
    }
    // Moves the clock and the last visit together, as if the player were in the game at that
    // moment. The three and seven days of the come-back reminders then count from here.
    void SetNow(std::int64_t utc) {
        now = utc;
        sources_.lastVisit = utc;
    }

    SchedulerTestSources sources_;
    userdata::DetachedUserDataProxy<userdata::NotificationsData> record_;
    // Built from the sources and the record, so it has to be declared after both.
    NotificationScheduler scheduler_{sources_, record_};
};

struct Expected {
    NotificationType type;
    local_seconds time;
    std::string eventId;
};

TEST_F(NotificationSchedulerTest, SchedulesInOrderInsideTheDayWindowFourHoursApart) {
    // In the first row 23:30 plus three days falls after 22:00, so the reminder moves to 09:00 on
    // day 4. In the second the chest at 10:00 is only an hour away from the worker limit at 11:00
    // and goes to 15:00, four hours behind it.
    const struct {
        const char* name;
        std::int64_t now;
        std::optional<std::int64_t> workerLimit;
        // In the third row the chest of 12:30 clashes with 12:00 and takes 16:00; the one of 13:00
        // is then three hours from 16:00 and goes on to 20:00. In the fourth, 21:00 clashes with
        // 20:00, and four hours later is midnight, outside the window, hence 09:00 on day 1. A
        // chest exactly three days after the visit is already too late.
        std::vector<std::int64_t> freeChests;
        std::int64_t conesEnd;
        // Carries a local time, unlike the timers above. In the last row 11:00 on day 2 is 49
        // hours after the clock's 10:00, one hour beyond the limit.
        std::optional<EventNotificationInfo> event;
        std::vector<Expected> expected;
    } cases[] = {
        {"late evening: both come-back reminders move to the next morning",
         UtcAt(0, 23, 30),
         std::nullopt,
         {},
         0,
         std::nullopt,
         {{NotificationType::ThreeDays, LocalAt(4, 9), ""}, {NotificationType::SevenDays, LocalAt(8, 9), ""}}},
        {"the worker limit comes first and keeps its time; the chest within four hours moves after it",
         UtcAt(0, 8),
         UtcAt(0, 11),
         {UtcAt(0, 10)},
         0,
         std::nullopt,
         {{NotificationType::WorkerLimit, LocalAt(0, 11), "Main"},
          {NotificationType::FreeChest, LocalAt(0, 15), "Main"},
          {NotificationType::ThreeDays, LocalAt(3, 9), ""},
          {NotificationType::SevenDays, LocalAt(7, 9), ""}}},
        {"three chests half an hour apart spread over the afternoon",
         UtcAt(0, 10),
         std::nullopt,
         {UtcAt(0, 12), UtcAt(0, 12, 30), UtcAt(0, 13)},
         0,
         std::nullopt,
         {{NotificationType::FreeChest, LocalAt(0, 12), "Main"},
          {NotificationType::FreeChest, LocalAt(0, 16), "Main"},
          {NotificationType::FreeChest, LocalAt(0, 20), "Main"},
          {NotificationType::ThreeDays, LocalAt(3, 10), ""},
          {NotificationType::SevenDays, LocalAt(7, 10), ""}}},
        {"a slot pushed past midnight lands at nine in the morning",
         UtcAt(0, 10),
         std::nullopt,
         {UtcAt(0, 20), UtcAt(0, 21)},
         0,
         std::nullopt,
         {{NotificationType::FreeChest, LocalAt(0, 20), "Main"},
          {NotificationType::FreeChest, LocalAt(1, 9), "Main"},
          {NotificationType::ThreeDays, LocalAt(3, 10), ""},
          {NotificationType::SevenDays, LocalAt(7, 10), ""}}},
        {"a chest three days after the visit is dropped and leaves its slot to the come-back reminder",
         UtcAt(0, 12),
         std::nullopt,
         {UtcAt(3, 12)},
         0,
         std::nullopt,
         {{NotificationType::ThreeDays, LocalAt(3, 12), ""}, {NotificationType::SevenDays, LocalAt(7, 12), ""}}},
        {"the event's reminder, then the cones line; times past and the never value are left out",
         UtcAt(0, 10),
         Never,
         {UtcAt(0, 9)},
         UtcAt(0, 13),
         EventNotificationInfo{LocalAt(0, 12), true, common::EventType::Desert, "Desert_7"},
         {{NotificationType::Event, LocalAt(0, 12), "Desert_7"},
          {NotificationType::PineConesLineEnd, LocalAt(0, 16), "Main"},
          {NotificationType::ThreeDays, LocalAt(3, 10), ""},
          {NotificationType::SevenDays, LocalAt(7, 10), ""}}},
        {"an event reminder beyond two days is dropped",
         UtcAt(0, 10),
         std::nullopt,
         {},
         0,
         EventNotificationInfo{LocalAt(2, 11), false, common::EventType::Desert, "Desert_7"},
         {{NotificationType::ThreeDays, LocalAt(3, 10), ""}, {NotificationType::SevenDays, LocalAt(7, 10), ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the record, so that groups stored by the previous row cannot add reminders to
        // this one.
        record_.SetReadWrite({});
        SetNow(c.now);
        sources_.workerLimit = c.workerLimit;
        sources_.freeChests = c.freeChests;
        sources_.conesEnd = c.conesEnd;
        sources_.event = c.event;
        scheduler_.UpdateNotificationSchedule();
        const std::vector<NotificationData> scheduled = scheduler_.GetNotificationToSchedule();
        // Ends the test on a different count, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(scheduled.size(), c.expected.size());
        for (std::size_t i = 0; i < scheduled.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(scheduled[i].Type, c.expected[i].type);
            EXPECT_EQ(scheduled[i].LocalTime, c.expected[i].time);
            // Reminders that come from a mode carry its key, while the come-back reminders belong
            // to no mode and carry an empty one.
            EXPECT_EQ(scheduled[i].EventId, c.expected[i].eventId);
            EXPECT_EQ(scheduled[i].EventData.has_value(), c.expected[i].type == NotificationType::Event);
        }
    }
}

TEST_F(NotificationSchedulerTest, TheDayWindowAndTheSpacingAtTheirEdges) {
    // Both ends of the window, 09:00 and 22:00, are inside it. A distance of exactly four hours is
    // free, and anything shorter clashes, whether the other slot is earlier or later.
    const struct {
        const char* name;
        local_seconds time;
        std::vector<local_seconds> scheduled;
        // Traced for the last row: 12:00 clashes with 12:00 and moves to 16:00, clashes again and
        // moves to 20:00, which is an hour from 21:00. Four hours after 21:00 is 01:00, before
        // nine, so the result is 09:00 on day 1.
        local_seconds expected;
    } cases[] = {
        {"a second before nine", LocalAt(0, 8, 59) + std::chrono::seconds(59), {}, LocalAt(0, 9)},
        {"nine itself stays", LocalAt(0, 9), {}, LocalAt(0, 9)},
        {"ten at night itself stays", LocalAt(0, 22), {}, LocalAt(0, 22)},
        {"a second after ten at night", LocalAt(0, 22) + std::chrono::seconds(1), {}, LocalAt(1, 9)},
        {"a slot exactly four hours before is free", LocalAt(0, 14), {LocalAt(0, 10)}, LocalAt(0, 14)},
        {"a slot four hours before less a second clashes", LocalAt(0, 14),
         {LocalAt(0, 10) + std::chrono::seconds(1)}, LocalAt(0, 14) + std::chrono::seconds(1)},
        {"a slot four hours later is free", LocalAt(0, 10), {LocalAt(0, 14)}, LocalAt(0, 10)},
        {"the newest clashing slot counts first, then the older ones", LocalAt(0, 12),
         {LocalAt(0, 16), LocalAt(0, 12)}, LocalAt(0, 20)},
        {"moved behind a slot, it never stops on another one", LocalAt(0, 12),
         {LocalAt(0, 16), LocalAt(0, 12), LocalAt(0, 21)}, LocalAt(1, 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NotificationScheduler::GetAdjustedTime(c.time, c.scheduled), c.expected);
    }
}

TEST_F(NotificationSchedulerTest, TheUpdateStoresTheModesTimersAndDropsEndedModes) {
    SetNow(UtcAt(0, 10));
    userdata::NotificationsData stored;
    // The group expired at 09:00, an hour before the clock, so it goes even though it also holds a
    // time still ahead, 11:00.
    stored.NotificationsGroups["Ended_1"] = {UtcAt(0, 9), UtcAt(0, 11), Never, {}};
    // An expiration of Never keeps the main game's group while an event is the current mode.
    stored.NotificationsGroups["Main"] = {Never, Never, Never, {}};
    record_.SetReadWrite(stored);

    sources_.eventId = "Desert_7";
    sources_.eventEnd = UtcAt(1, 10);
    sources_.workerLimit = UtcAt(1, 11);
    // The event's end does not count as part of the event: the chest at 10:00 on day 1 is dropped,
    // the one at 09:00 stays, and the remaining ones keep their order.
    sources_.freeChests = {UtcAt(0, 12), UtcAt(1, 10), UtcAt(1, 9)};
    // A negative time means there is no line to announce and is stored as Never.
    sources_.conesEnd = -1;
    scheduler_.UpdateNotificationSchedule();

    const auto& groups = record_.ReadOnly().Data().NotificationsGroups;
    EXPECT_FALSE(groups.contains("Ended_1"));
    ASSERT_TRUE(groups.contains("Main"));
    ASSERT_TRUE(groups.contains("Desert_7"));
    const userdata::NotificationsGroup& desert = groups.at("Desert_7");
    EXPECT_EQ(desert.ExpirationTimeUtc, UtcAt(1, 10));
    EXPECT_EQ(desert.WorkerLimitReachTimeUtc, Never) << "reached only after the event's end";
    EXPECT_EQ(desert.FreeChestsTimesUtc, (std::vector<std::int64_t>{UtcAt(0, 12), UtcAt(1, 9)}));
    EXPECT_EQ(desert.ConesLineEndedTime, Never);

    // Back in the main game the event's chest is still announced, with the event's key.
    sources_ = {};
    // The reset above also put the last visit back to 0, so it has to be set again.
    sources_.lastVisit = now;
    scheduler_.UpdateNotificationSchedule();
    EXPECT_EQ(record_.ReadOnly().Data().NotificationsGroups.at("Main").ExpirationTimeUtc, Never);
    const std::vector<NotificationData> scheduled = scheduler_.GetNotificationToSchedule();
    ASSERT_GE(scheduled.size(), 1u);
    // The sources no longer name a chest, so this one can only come from the group stored by the
    // first update.
    EXPECT_EQ(scheduled[0].Type, NotificationType::FreeChest);
    EXPECT_EQ(scheduled[0].EventId, "Desert_7");

    // Once the event has ended its group goes with its reminders.
    SetNow(UtcAt(1, 10) + 1);
    scheduler_.UpdateNotificationSchedule();
    EXPECT_FALSE(record_.ReadOnly().Data().NotificationsGroups.contains("Desert_7"));
}

}  // namespace
}  // namespace tobrins::ads
