/*
 * Checks that each change of a balance version is sent as one balance_version event. VersionEvents
 * subscribes in Initialize to the upgrade streams of two version stores, and UpgradeVersion on a
 * store drives the report until Dispose ends the subscriptions.
 */
#include "analytics/events/VersionEvents.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "analytics/AnalyticsEventInfo.h"
#include "userdata/BalanceVersioningDataBase.h"

namespace tobrins::analytics::events {
namespace {

using test_support::RecordingAnalytics;

TEST(VersionEventsTest, EachUpgradeNamesItsVersionAndBalanceKindUntilDisposed) {
    RecordingAnalytics analytics;
    userdata::BalanceVersioningDataBase main;
    userdata::BalanceVersioningDataBase event;
    main.CurrentVersion = "1.0";
    event.CurrentVersion = "3.1";
    // The place in this list decides event_type: the first stream is reported as 1, the second as
    // 2. Swapping the two would mislabel the upgrades.
    VersionEvents versions(analytics, {main.VersionUpgradedStream(), event.VersionUpgradedStream()});
    versions.Initialize();

    event.UpgradeVersion("3.2");
    event.UpgradeVersion("3.2");  // the same version again: no upgrade
    main.UpgradeVersion("1.1");
    ASSERT_EQ(analytics.events.size(), 2U);
    for (const AnalyticsEventInfo& sent : analytics.events) {
        EXPECT_EQ(sent.Name, "balance_version");
        EXPECT_EQ(RecordingAnalytics::Keys(sent), (std::vector<std::string>{"version", "event_type"}));
        EXPECT_EQ(sent.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
    }
    // The event store was upgraded first, so its record comes first although its stream is second
    // in the list.
    EXPECT_EQ(analytics.events[0].Find("version")->AsString(), "3.2");
    EXPECT_EQ(analytics.events[0].Find("event_type")->AsInt64(), 2);
    EXPECT_EQ(analytics.events[1].Find("version")->AsString(), "1.1");
    EXPECT_EQ(analytics.events[1].Find("event_type")->AsInt64(), 1);

    versions.Dispose();
    main.UpgradeVersion("1.2");
    EXPECT_EQ(analytics.events.size(), 2U);
}

}  // namespace
}  // namespace tobrins::analytics::events
