/*
 * Publishes two payments of one reward pack on a subject and checks what a recording analytics
 * double received: event names, audience, key order and values. Initialize comes before the first
 * OnNext and Dispose ends the test.
 */
#include "analytics/events/DailyEvents.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using platform::json::Value;
using platform::numeric::BigInteger;
using test_support::RecordingAnalytics;

TEST(DailyEventsTest, EachPaymentOfAPackIsSentUnderItsSourceName) {
    RecordingAnalytics analytics;
    platform::reactive::Subject<meta::dailyrewards::EventDailyRewardsInfo> received;
    DailyEvents events(analytics, received);
    events.Initialize();
    meta::dailyrewards::EventDailyRewardsInfo info;
    info.SourceName = "vip_pack";
    info.Duration = 2;
    info.RewardsAndAmounts.insert_or_assign("gem", BigInteger(300));
    info.DaysBeforeEnd = 5;
    received.OnNext(info);
    // The same struct is published again, so the pack name and rewards stay as they were and just
    // the two counters differ between the events.
    info.Duration = 1;
    info.DaysBeforeEnd = 4;
    received.OnNext(info);

    ASSERT_EQ(analytics.Names(),
              (std::vector<std::string>{"vip_pack_daily_reward", "vip_pack_daily_reward"}));
    EXPECT_EQ(analytics.events[0].AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(analytics.events[0]),
              (std::vector<std::string>{"duration", "json_str", "amount_current"}));
    EXPECT_EQ(*analytics.events[0].Find("duration"), Value(2));
    // The amount is expected as a bare JSON number, not as quoted text.
    EXPECT_EQ(*analytics.events[0].Find("json_str"), Value(R"({"gem":300})"));
    EXPECT_EQ(*analytics.events[1].Find("duration"), Value(1));
    // amount_current is taken from DaysBeforeEnd, which was lowered to 4 before the second
    // payment.
    EXPECT_EQ(*analytics.events[1].Find("amount_current"), Value(4));
    events.Dispose();
}

}  // namespace
}  // namespace tobrins::analytics::events
