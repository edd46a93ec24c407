/*
 * Checks the reports on where the campaign configuration comes from, the remote one or the local
 * JSON. Queries and remote updates arrive as signals, and at a query the group looks at the
 * current remote state to name the source. The first query gives an initialize event, a later fall
 * from remote to local gives a switch event once, and an update signal gives its own event. None
 * of this happens until Initialize is called.
 */
#include "analytics/events/CampaignExtensionEvents.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "analytics/AnalyticsEventInfo.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using platform::reactive::Unit;
using test_support::RecordingAnalytics;
using Remote = CampaignExtensionEventsSources::RemoteConfig;

// Make captures this in the remote source, so a fixture must stay where it is and outlive the
// group it made. Tests declare it first, which destroys it last.
struct CampaignExtensionFixture {
    CampaignExtensionEvents Make() {
        CampaignExtensionEventsSources sources;
        sources.OnAnyQuery = query.AsObservable();
        sources.OnRemoteConfigsUpdated = updated.AsObservable();
        // Reads the member at each call, so a test may change remote after the group exists and
        // the next query sees the new state.
        sources.Remote = [this] { return remote; };
        sources.LocalJson = [] { return std::optional<std::string>(R"({"groups":[]})"); };
        return CampaignExtensionEvents(analytics, std::move(sources));
    }

    RecordingAnalytics analytics;
    platform::reactive::Subject<Unit> query;
    platform::reactive::Subject<Unit> updated;
    std::optional<Remote> remote;
};

TEST(CampaignExtensionEventsTest, UnstartedItSendsNothing) {
    CampaignExtensionFixture fixture;
    CampaignExtensionEvents events = fixture.Make();
    // Both signals are sent to a group that was built but not initialized, so building it alone
    // must neither listen nor report.
    fixture.query.OnNext({});
    fixture.updated.OnNext({});
    EXPECT_TRUE(fixture.analytics.events.empty());
}

TEST(CampaignExtensionEventsTest, StartedItNamesTheSourceAndWhyNotRemote) {
    // The rows go from no remote state at all to a record with one more leading flag set each
    // time. The reason changes with each step; in the last row the first two flags hold, the third
    // does not, and the general message is expected.
    const std::vector<std::pair<std::optional<Remote>, std::string>> rows = {
        {std::nullopt, "Remote container not exist. Might be something wrong with initialization pipeline"},
        {Remote{false, false, false, ""},
         "Cannot get property with name campaigns_config from Firebase Remote Config. "
         "It's might be okay, if is first load, or user play without internet from "
         "the start or"},
        {Remote{true, false, false, ""},
         "Cannot deserialize config with property name campaigns_config on Firebase "
         "Remote Config."},
        {Remote{true, true, false, "{}"}, "Something Wrong. Cannot describe situation - need to check"},
    };
    for (const auto& [remote, reason] : rows) {
        SCOPED_TRACE(reason);
        // A fresh group is needed for each row, because the initialize event is sent for the first
        // query only and a shared one would stay silent from the second row on.
        CampaignExtensionFixture fixture;
        fixture.remote = remote;
        CampaignExtensionEvents events = fixture.Make();
        events.Initialize();
        fixture.query.OnNext({});
        ASSERT_EQ(fixture.analytics.Names(), (std::vector<std::string>{"campaign_extension_initialize"}));
        const AnalyticsEventInfo& sent = fixture.analytics.events[0];
        EXPECT_EQ(sent.AnalyticsToSend, AnalyticsEventInfo::AppMetricaOnly());
        EXPECT_EQ(sent.Find("source_in_use")->AsString(), "Local");
        EXPECT_EQ(sent.Find("local_json")->AsString(), R"({"groups":[]})");
        EXPECT_EQ(sent.Find("reason_why_not_remote")->AsString(), reason);
    }
}

TEST(CampaignExtensionEventsTest, ARemoteReadingThatFallsBackToLocalIsReportedOnce) {
    CampaignExtensionFixture fixture;
    fixture.remote = Remote{true, true, true, R"({"groups":["a"]})"};
    CampaignExtensionEvents events = fixture.Make();
    events.Initialize();
    fixture.query.OnNext({});
    EXPECT_TRUE(events.IsRemoteReading());
    EXPECT_EQ(fixture.analytics.events[0].Find("source_in_use")->AsString(), "Remote");
    // With the remote source in use the key is left out altogether, so Find gives a null pointer.
    EXPECT_EQ(fixture.analytics.events[0].Find("reason_why_not_remote"), nullptr);
    // The source is still remote and was already reported, so this query adds nothing.
    fixture.query.OnNext({});
    // From here the remote state no longer counts as usable. The next query reports the switch to
    // local, the one after it finds local already known and is silent, and the update signal adds
    // the third and last event.
    fixture.remote->IsNotDefaultValue = false;
    fixture.query.OnNext({});
    fixture.query.OnNext({});
    fixture.updated.OnNext({});
    EXPECT_EQ(fixture.analytics.Names(),
              (std::vector<std::string>{"campaign_extension_initialize", "campaign_extension_switch_to_local",
                                        "campaign_extension_update"}));
}

}  // namespace
}  // namespace tobrins::analytics::events
