/*
 * Checks the per-event records of keys, ads and spent gems that EventsHistory writes into the
 * coolness data, and how it picks the last event from the calendar. Each test sets the clock and
 * the calendar, calls the history, then reads the results from the fake store the history writes
 * to. Ad and gem counts go to the event whose id is set process-wide, so a test must call InEvent
 * before it expects a count. The last test drives the history through EventsHistoryUtil, which
 * turns changes of the gem balance into spending.
 */
#include "events/EventsHistory.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/EventRewardConfig.h"
#include "events/EventRewardConfigsProvider.h"
#include "events/EventsHistoryUtil.h"
#include "events/EventsTestSupport.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/CoolnessData.h"
#include "userdata/HardResource.h"
#include "userdata/ICoolnessDataProvider.h"
#include "userdata/IHardResourceProvider.h"

namespace tobrins::events {
namespace {

using common::EventType;

class FakeCoolness final : public userdata::ICoolnessDataProvider {
public:
    userdata::IUserDataProxy<userdata::CoolnessData>& CoolnessData() override { return coolness; }
    userdata::DetachedUserDataProxy<userdata::CoolnessData> coolness;
};

// Hands out one gem balance that the test changes itself, so that the scene helper sees each new
// value as the game's own spending or gain.
class FakeGems final : public userdata::IHardResourceProvider {
public:
    userdata::IUserDataProxy<userdata::HardResource>& HardResource() override { return gems; }
    userdata::DetachedUserDataProxy<userdata::HardResource> gems;
};

class EventsHistoryTest : public test_support::EventsClockFixture {
protected:
    // The very record the history writes to, handed out const: a test looks at the stored maps
    // directly instead of through the history's own getters.
    const userdata::CoolnessData& Data() { return coolness_.coolness.ReadWrite(); }
    static void InEvent(const std::string& eventId) { EventsService::SetEventId(eventId, EventType::Desert); }

    platform::log::ScopedLogCapture log_;
    test_support::FakeCalendar calendar_;
    FakeCoolness coolness_;
    // Declared after the store and the calendar because members are built in that order and the
    // history takes both in its constructor.
    EventsHistory history_{coolness_, calendar_};
};

TEST_F(EventsHistoryTest, TheLastEventIsTheLatestStartedOneThatEndedBeforeNow) {
    EXPECT_EQ(history_.LastEventId(), "");
    EXPECT_EQ(history_.LastEventInfo(), LastEventInfo{});
    EXPECT_EQ(history_.OldLastEventInfo(), OldLastEventInfo{});
    EXPECT_TRUE(history_.IsEventsHistoryEmpty());
    // With no ended event in the calendar there is nothing to have missed, so an empty history
    // alone does not count as a skip.
    EXPECT_FALSE(history_.WasSkippedLastEvent());

    now_ = 1000;
    calendar_.events = {EventInfo{"Event3", EventType::Desert, 0, 500, 1000},
                        EventInfo{"Event1", EventType::Desert, 0, 100, 200},
                        EventInfo{"Event2", EventType::Desert, 0, 300, 400}};
    // Event3 ends in this very second: not ended yet.
    EXPECT_EQ(history_.LastEventId(), "Event2");
    // One second past the end of Event3 makes it eligible, and its start at 500 beats the 300 of
    // Event2.
    now_ = 1001;
    EXPECT_EQ(history_.LastEventId(), "Event3");
}

TEST_F(EventsHistoryTest, RegisteringKeepsFiveEventsAndDropsTheOldestWithItsCounts) {
    for (int i = 1; i <= 6; ++i) {
        const std::string id = "Event" + std::to_string(i);
        // Event1 starts last although registered first: the start time decides.
        calendar_.events.push_back(EventInfo{id, EventType::Desert, 0, i == 1 ? 9000 : i * 100, 99999});
        history_.RegisterEvent(id, i);
    }
    // The sixth registration goes over the limit. The starts are then 9000, 200, 300, 400, 500 and
    // 600, so Event2 with 200 is the one to go, from all three maps.
    EXPECT_EQ(Data().DataByEvents.size(), 5U);
    EXPECT_FALSE(Data().DataByEvents.contains("Event2"));
    EXPECT_FALSE(Data().EventKeysCount.contains("Event2"));
    EXPECT_FALSE(Data().EventAdCount.contains("Event2"));
    EXPECT_TRUE(Data().DataByEvents.contains("Event1"));
    EXPECT_EQ(Data().EventKeysCount.at("Event6"), 6);
    // The start time comes from the calendar entry, 6 * 100, not from the clock.
    EXPECT_EQ(Data().DataByEvents.at("Event6").StartEventTime, 600);

    // A second registration changes nothing.
    history_.RegisterEvent("Event6", 40);
    EXPECT_EQ(Data().EventKeysCount.at("Event6"), 6);
    EXPECT_TRUE(log_.Contains("EventsHistory> "));
}

TEST_F(EventsHistoryTest, AdsCountOnlyInTheSceneOfARegisteredEvent) {
    history_.RegisterEvent("Event1", 3);
    history_.IncrementAdCountIfKeyAndCrownsEvent();  // main game
    InEvent("Event2");
    history_.IncrementAdCountIfKeyAndCrownsEvent();  // never registered
    EXPECT_FALSE(Data().EventAdCount.contains("Event2"));
    InEvent("Event1");
    history_.IncrementAdCountIfKeyAndCrownsEvent();
    history_.IncrementAdCountIfKeyAndCrownsEvent();
    EXPECT_EQ(Data().EventAdCount.at("Event1"), 2);
}

TEST_F(EventsHistoryTest, GemsSpentBeforeTheRegistrationAreCountedWhenItComes) {
    now_ = 777;
    calendar_.events = {EventInfo{"Event1", EventType::Desert, 0, 500, 99999}};
    history_.IncrementGemsPurchaseCountIfKeyAndCrownsEvent(50);  // main game: nothing
    EXPECT_TRUE(Data().DataByEvents.empty());

    InEvent("Event1");
    history_.IncrementGemsPurchaseCountIfKeyAndCrownsEvent(30);
    ASSERT_TRUE(Data().DataByEvents.contains("Event1"));
    EXPECT_EQ(Data().DataByEvents.at("Event1").GemsSpentForEvent, 30);
    // A record made by spending alone takes the current time, 777, as its start, although the
    // calendar says 500.
    EXPECT_EQ(Data().DataByEvents.at("Event1").StartEventTime, 777);
    // Spending creates no ad entry. Registration does that, with a zero, and only from then on are
    // ads counted.
    EXPECT_FALSE(Data().EventAdCount.contains("Event1"));

    history_.RegisterEvent("Event1", 4);
    // Registration fills in the existing record and must not replace it, or the 30 gems already
    // spent would be lost.
    EXPECT_EQ(Data().DataByEvents.at("Event1").GemsSpentForEvent, 30);
    EXPECT_EQ(Data().EventKeysCount.at("Event1"), 4);
    EXPECT_EQ(Data().EventAdCount.at("Event1"), 0);
    history_.IncrementAdCountIfKeyAndCrownsEvent();
    history_.IncrementGemsPurchaseCountIfKeyAndCrownsEvent(5);
    EXPECT_EQ(Data().EventAdCount.at("Event1"), 1);
    EXPECT_EQ(Data().DataByEvents.at("Event1").GemsSpentForEvent, 35);
}

TEST_F(EventsHistoryTest, TheLastEventIsSkippedWhenThePlayerLastVisitedAnotherOne) {
    now_ = 5000;
    calendar_.events = {EventInfo{"Event1", EventType::Desert, 0, 100, 200},
                        EventInfo{"Event2", EventType::Desert, 0, 300, 400}};
    history_.RegisterEvent("Event1", 1);
    // Both events ended before 5000 and Event2 started later, so it is the last event, while the
    // only visit on record is to Event1.
    EXPECT_TRUE(history_.WasSkippedLastEvent());
    EXPECT_TRUE(log_.Contains(
        "EventsHistory> Last event was skipped; Last event id: Event2; Last visited event id: Event1"));
    history_.RegisterEvent("Event2", 2);
    EXPECT_FALSE(history_.WasSkippedLastEvent());
    EXPECT_FALSE(history_.IsEventsHistoryEmpty());
    EXPECT_EQ(history_.LastEventInfo().KeysCount, 2);
    // Stops the test here if the data is absent, since the next line dereferences the optional.
    ASSERT_TRUE(history_.LastEventInfo().CoolnessEventData.has_value());
    EXPECT_EQ(history_.LastEventInfo().CoolnessEventData->StartEventTime, 300);
}

TEST_F(EventsHistoryTest, TheSceneHelperCountsEveryDropOfTheGemsAsGemsSpent) {
    EventRewardConfigsProvider rewardConfigs;
    FakeGems gems;
    EventsService service;
    EventsHistoryUtil util(history_, rewardConfigs, service, gems);
    util.Initialize();
    InEvent("Event1");
    auto& resource = gems.gems.ReadWrite();
    resource.SetValue(platform::numeric::BigInteger(100));  // a gain counts nothing
    EXPECT_TRUE(Data().DataByEvents.empty());
    resource.SetValue(platform::numeric::BigInteger(70));
    // The drop from 100 to 70 adds the difference, 30, and creates the record without any
    // registration.
    EXPECT_EQ(Data().DataByEvents.at("Event1").GemsSpentForEvent, 30);
    // Setting the same value again is a drop of zero, so the total must stay at 30.
    resource.SetValue(platform::numeric::BigInteger(70));
    EXPECT_EQ(Data().DataByEvents.at("Event1").GemsSpentForEvent, 30);
    util.Dispose();
    // After Dispose the helper no longer listens: this drop of 70 would otherwise raise the total
    // to 100.
    resource.SetValue(platform::numeric::BigInteger(0));
    EXPECT_EQ(Data().DataByEvents.at("Event1").GemsSpentForEvent, 30);
}

}  // namespace
}  // namespace tobrins::events
