/*
 * Drives AdsEvents with the calls that a rewarded-ad service and an offer window make, and
 * compares the events that come out by name, parameters, order and target. The fixture puts
 * in-memory statistics, an adjustable time since install and a switch for disabled ads behind the
 * source callbacks. Two flows are covered: a rewarded ad from its request to its completion, and
 * the impression of an offer between TryStart and TryFinish. They meet in one AdsEvents object,
 * where a watched ad also ends the impression.
 */
#include "analytics/events/AdsEvents.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "ads/AdsData.h"
#include "ads/AdsResult.h"
#include "analytics/AnalyticsEventInfo.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::analytics::events {
namespace {

using ads::AdsData;
using ads::AdSource;
using ads::AdsResult;
using ads::AdsReward;
using ads::AdsState;
using test_support::MemoryStatistics;
using test_support::RecordingAnalytics;

// Each event as its name and its parameters as compact JSON, so a test compares the whole flow.
std::vector<std::string> AdsEventLines(const RecordingAnalytics& analytics) {
    std::vector<std::string> lines;
    for (const AnalyticsEventInfo& event : analytics.events) {
        lines.push_back(event.Name + " " + event.ToString());
    }
    return lines;
}

struct AdsEventsFixture {
    // The callbacks capture this, so a fixture must stay where it was built. The events object is
    // declared last and therefore destroyed first, before the analytics and statistics it works
    // on.
    AdsEventsFixture() {
        AdsEventsSources sources;
        // The source hands out a reference, so a counter raised by AdsEvents is the same one that
        // the tests read from the fixture.
        sources.Statistics = [this]() -> userdata::IUserDataProxy<userdata::StatisticsData>& {
            return statistics;
        };
        // This and the next callback read their fields when called, so a test may still change the
        // time since install or switch ads off after the fixture is built.
        sources.TimeSinceInstall = [this] { return sinceInstall; };
        sources.AreAdsDisabled = [this] { return adsDisabled; };
        events = std::make_unique<AdsEvents>(analytics, std::move(sources));
    }

    // What the rewarded-ad service reports for one shown ad.
    void ShowRewarded(const AdsData& data, const AdsResult& result, float seconds) {
        events->OnRequested(data);
        // Success is tested first, and for other results the loaded flag decides: a cancelled ad
        // that had loaded gives NoReward, while the idle attempts in the table below give
        // AdsNotLoaded.
        const AdsReward reward = result.State == AdsState::Succeeded ? AdsReward::Regular
                                 : !result.IsRewardedAdLoaded        ? AdsReward::AdsNotLoaded
                                                                     : AdsReward::NoReward;
        events->OnAfterAds(seconds, reward, data.AdSource);
        // Cancelled ads pass through here as well: ad_canceled names the reward, which OnAfterAds
        // is not given, and completing an unsuccessful ad sends nothing.
        if (result.IsFailed()) {
            events->OnFailed(data, result);
        }
        // Completion takes whole seconds, rounded up, while OnAfterAds gets the raw time. For 30.2
        // seconds both ad_watched_notime and ad_duration are expected to say 31.
        events->OnRewardedAdComplete(data, result, static_cast<std::int64_t>(std::ceil(seconds)));
    }

    RecordingAnalytics analytics;
    MemoryStatistics statistics;
    std::chrono::seconds sinceInstall{std::chrono::hours(1)};
    bool adsDisabled = false;
    std::unique_ptr<AdsEvents> events;
};

// The reward is not coins, so both its type and its amount show up in the events that carry the ad
// parameters.
const AdsData GemsOffer{"Runtime.Entities.Gem", "5", AdSource::Chest};

// The rewarded-ad service's flows: requested, how long it ran, and how it ended.
TEST(AdsEventsTest, EachRewardedFlowSendsItsEventsInOrder) {
    // The lines are the complete output in order, so an extra event fails a case just as a missing
    // one does. The last field is the watched-ad counter after this single ad.
    struct Case {
        const char* name;
        AdsResult result;
        float seconds;
        std::vector<std::string> lines;
        std::int32_t watched;
    };
    // The fixture stands at one hour since install, inside the first day, so the successful ad
    // sends the milestone ad_watched_1 besides ad_watched_notime. Short times show the rounding
    // too: 0.5 seconds is reported as 1.
    const std::vector<Case> cases{
        {"success",
         {AdsState::Succeeded, true, true},
         30.2f,
         {R"(ad_requested {"id":"rewarded_chest"})",
          R"(ad_duration {"id":"rewarded_chest","duration":31,"status":"1"})", "ad_watched_1 {}",
          R"(ad_watched_notime {"duration":31})"},
         1},
        {"cancel",
         {AdsState::Canceled, true, true},
         4.0f,
         {R"(ad_requested {"id":"rewarded_chest"})",
          R"(ad_duration {"id":"rewarded_chest","duration":4,"status":"0"})",
          R"(ad_canceled {"id":"rewarded_chest","reward_type":"Runtime.Entities.Gem","amount":"5"})"},
         0},
        {"failed to show",
         {AdsState::Failed, true, true},
         0.5f,
         {R"(ad_requested {"id":"rewarded_chest"})",
          R"(ad_duration {"id":"rewarded_chest","duration":1,"status":"0"})",
          R"(ad_failed {"id":"rewarded_chest","reward_type":"Runtime.Entities.Gem","amount":"5"})"},
         0},
        {"not initialised",
         {AdsState::Idle, false, false},
         0.0f,
         {R"(ad_requested {"id":"rewarded_chest"})",
          R"(ad_duration {"id":"rewarded_chest","duration":0,"status":"0"})",
          R"(ad_failed {"id":"rewarded_chest","reward_type":"Runtime.Entities.Gem","amount":"5"})"},
         0},
        // No failure event names an idle attempt without a loaded ad: it is logged, never sent
        // under an empty name.
        {"no ad loaded",
         {AdsState::Idle, true, false},
         0.0f,
         {R"(ad_requested {"id":"rewarded_chest"})",
          R"(ad_duration {"id":"rewarded_chest","duration":0,"status":"0"})"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps the counter at its start; with a shared one, events
        // and watched ads would carry over into the next case.
        AdsEventsFixture fixture;
        platform::log::ScopedLogCapture log;
        fixture.ShowRewarded(GemsOffer, c.result, c.seconds);
        EXPECT_EQ(AdsEventLines(fixture.analytics), c.lines);
        EXPECT_EQ(fixture.statistics.data.AdWatchCounter, c.watched);
        for (const AnalyticsEventInfo& event : fixture.analytics.events) {
            EXPECT_FALSE(event.Name.empty());
        }
    }
}

TEST(AdsEventsTest, EventsGoToTheirBackEnds) {
    AdsEventsFixture fixture;
    fixture.ShowRewarded(GemsOffer, {AdsState::Succeeded, true, true}, 2.0f);
    fixture.events->OnNoAds(GemsOffer);
    // The targets follow the order of sending: ad_requested, ad_duration, ad_watched_1 and
    // ad_watched_notime from the shown ad, then ad_no_ads. So the duration goes to Ostrel alone,
    // while the milestone and ad_no_ads go to all back ends.
    const std::vector<AnalyticsTargets> targets{
        AnalyticsEventInfo::NonAppMetricaAnalytics(), AnalyticsEventInfo::OstrelOnly(),
        AnalyticsEventInfo::AllAnalytics(), AnalyticsEventInfo::NonAppMetricaAnalytics(),
        AnalyticsEventInfo::AllAnalytics()};
    // This has to stop the test on a mismatch, because the loop below indexes the events by the
    // number of targets.
    ASSERT_EQ(fixture.analytics.events.size(), targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(fixture.analytics.events[i].AnalyticsToSend, targets[i])
            << fixture.analytics.events[i].Name;
    }
}

// With ads switched off the service asks and pays without an ad: only the two reports.
TEST(AdsEventsTest, WithAdsSwitchedOffARequestSendsTheRequestAndNoAdsOnly) {
    AdsEventsFixture fixture;
    fixture.adsDisabled = true;
    fixture.events->OnRequested(GemsOffer);
    fixture.events->OnNoAds(GemsOffer);
    fixture.events->SendAdsRewardEvent(GemsOffer);
    // No ad_duration or ad_watched event is expected, since no ad ran. The reward event has type 2
    // here, against type 1 in the window test, where ads are on and one was watched.
    EXPECT_EQ(
        AdsEventLines(fixture.analytics),
        (std::vector<std::string>{
            R"(ad_requested {"id":"rewarded_chest"})",
            R"(ad_no_ads {"id":"rewarded_chest","reward_type":"Runtime.Entities.Gem","amount":"5"})",
            R"(ad_reward_get {"type":2,"id":"rewarded_chest","reward_type":"Runtime.Entities.Gem","amount":"5"})"}));
    // A reward paid without an ad leaves the watched-ad counter alone.
    EXPECT_EQ(fixture.statistics.data.AdWatchCounter, 0);
}

TEST(AdsEventsTest, TheAdParametersLeaveOutEmptyTextsAndCoinAmounts) {
    struct Case {
        AdsData data;
        const char* line;
    };
    // Both spellings of the coin type lose their amount of 1000 but keep the type itself. An
    // undefined source still writes the id, as null, instead of leaving the key out.
    const std::vector<Case> cases{
        {{"Runtime.Entities.Coin", "1000", AdSource::DoubleProfit},
         R"({"id":"rewarded_2xgold","reward_type":"Runtime.Entities.Coin"})"},
        {{"coins", "1000", AdSource::ComeBack}, R"({"id":"rewarded_comeback","reward_type":"coins"})"},
        {{"", "7", AdSource::Wheel}, R"({"id":"rewarded_wheel","amount":"7"})"},
        {{"Runtime.Entities.Gem", "", AdSource::MiniGame},
         R"({"id":"rewarded_minigame","reward_type":"Runtime.Entities.Gem"})"},
        {{"", "", AdSource::Undefined}, R"({"id":null})"},
    };
    for (const Case& c : cases) {
        AdsEventsFixture fixture;
        platform::log::ScopedLogCapture log;
        fixture.events->OnNoAds(c.data);
        ASSERT_EQ(fixture.analytics.events.size(), 1u);
        EXPECT_EQ(fixture.analytics.events[0].ToString(), c.line);
    }
}

TEST(AdsEventsTest, TheWatchedAdMilestonesAreSentOnlyOnTheFirstDay) {
    for (const bool firstDay : {true, false}) {
        SCOPED_TRACE(firstDay);
        AdsEventsFixture fixture;
        // The limit is exclusive: 23 hours still belongs to the first day, and exactly 24 hours no
        // longer does.
        fixture.sinceInstall = firstDay ? std::chrono::hours(23) : std::chrono::hours(24);
        std::vector<std::string> milestones;
        // Fifteen ads go one past the last expected milestone, 14, so the test also shows that the
        // counts in between, such as 7 and 13, and the fifteenth send none.
        for (int i = 0; i < 15; ++i) {
            // The inner loop goes through all recorded events, so without clearing them an earlier
            // milestone would be collected again on every later pass.
            fixture.analytics.events.clear();
            fixture.events->OnRewardedAdComplete(GemsOffer, {AdsState::Succeeded, true, true}, 10);
            for (const AnalyticsEventInfo& event : fixture.analytics.events) {
                // The name ad_watched_notime shares the prefix but goes with a watched ad whatever
                // its count, so it is filtered out.
                if (event.Name.starts_with("ad_watched_") && event.Name != "ad_watched_notime") {
                    milestones.push_back(event.Name);
                }
            }
        }
        // The counter goes on rising after the first day; only the milestone events are held back.
        EXPECT_EQ(fixture.statistics.data.AdWatchCounter, 15);
        EXPECT_EQ(milestones,
                  firstDay ? (std::vector<std::string>{"ad_watched_1", "ad_watched_6", "ad_watched_8",
                                                       "ad_watched_10", "ad_watched_12", "ad_watched_14"})
                           : std::vector<std::string>{});
    }
}

TEST(AdsEventsTest, OnlyASucceededAdIsCounted) {
    AdsEventsFixture fixture;
    for (const AdsState state :
         {AdsState::Idle, AdsState::InProgress, AdsState::Failed, AdsState::Canceled}) {
        // Both flags stay true, as for a shown ad, so the state alone can be what keeps the ad
        // from being counted.
        fixture.events->OnRewardedAdComplete(GemsOffer, {state, true, true}, 3);
    }
    EXPECT_TRUE(fixture.analytics.events.empty());
    EXPECT_EQ(fixture.statistics.data.AdWatchCounter, 0);
}

// An offer window opened while no ad is loaded and closed again.
TEST(AdsEventsTest, AnOfferClosedWithoutALoadedAdReportsNoFill) {
    AdsEventsFixture fixture;
    const AdsData offer{"", "", AdSource::Wheel};
    fixture.events->TryStart(offer);
    fixture.events->TrySetIsAdLoaded(false);
    fixture.events->TryFinish(offer);
    fixture.events->TryFinish(offer);  // a second close finds no impression
    // The missing ad is reported on closing, ahead of ad_minimized, and names the offer under
    // "source" where the other two events use "id".
    EXPECT_EQ(AdsEventLines(fixture.analytics),
              (std::vector<std::string>{R"(ad_init_impression {"window_open":1,"id":"rewarded_wheel"})",
                                        R"(ad_nofill {"source":"rewarded_wheel"})",
                                        R"(ad_minimized {"id":"rewarded_wheel"})"}));
}

TEST(AdsEventsTest, AnAdLoadedAtAnyMomentOfTheImpressionMeansNoNoFill) {
    AdsEventsFixture fixture;
    const AdsData offer{"", "", AdSource::Wheel};
    fixture.events->TrySetIsAdLoaded(true);  // outside an impression: not kept
    fixture.events->TryStart(offer);
    // Within an impression the loaded state only goes up: the false on the next line does not take
    // it back, so the first close sends no ad_nofill.
    fixture.events->TrySetIsAdLoaded(true);
    fixture.events->TrySetIsAdLoaded(false);
    fixture.events->TryFinish(offer);
    // The second impression starts with the loaded state cleared. No report of an ad arrives
    // during it, so closing it sends ad_nofill.
    fixture.events->TryStart(offer);
    fixture.events->TryFinish(offer);
    EXPECT_EQ(fixture.analytics.Names(),
              (std::vector<std::string>{"ad_init_impression", "ad_minimized", "ad_init_impression",
                                        "ad_nofill", "ad_minimized"}));
}

// A free chest or spin shown first, then the same offer as an ad.
TEST(AdsEventsTest, AnOfferShownFreeFirstReportsItsAvailabilityBeforeTheImpression) {
    AdsEventsFixture fixture;
    const AdsData offer{"Chest", "1", AdSource::Chest};
    // Registering takes no offer and so cannot name one; it makes the next TryStart send
    // ad_available before ad_init_impression.
    fixture.events->RegisterFreeImpression();
    fixture.events->TryStart(offer);
    // With an ad loaded during the impression, closing the offer adds no ad_nofill to the expected
    // lines.
    fixture.events->TrySetIsAdLoaded(true);
    fixture.events->TryStart(offer);  // a second start while one is active is ignored
    fixture.events->TryFinish(offer);
    EXPECT_EQ(
        AdsEventLines(fixture.analytics),
        (std::vector<std::string>{
            R"(ad_available {"id":"rewarded_chest","reward_type":"Chest","amount":"1"})",
            R"(ad_init_impression {"window_open":1,"id":"rewarded_chest","reward_type":"Chest","amount":"1"})",
            R"(ad_minimized {"id":"rewarded_chest","reward_type":"Chest","amount":"1"})"}));
}

// A watched ad ends the impression but keeps its source, so the same window offering again is not
// a new opening; the first offer of the doubled income after the group was built is not one either.
TEST(AdsEventsTest, WindowOpenTellsANewWindowFromTheSameOneOfferingAgain) {
    AdsEventsFixture fixture;
    const AdsData doubled{"Runtime.Entities.Coin", "50", AdSource::DoubleProfit};
    const AdsData wheel{"", "", AdSource::Wheel};
    // Reads the newest event and dereferences what Find returns, so it may be called only when
    // that event is ad_init_impression, as it is right after a TryStart that took effect.
    auto windowOpen = [&] {
        return platform::json::Dump(*fixture.analytics.events.back().Find("window_open"));
    };
    fixture.events->TryStart(doubled);
    EXPECT_EQ(windowOpen(), "0");
    fixture.events->TryFinish(doubled);
    fixture.events->TryStart(doubled);
    EXPECT_EQ(windowOpen(), "1") << "a closed window forgets its source";
    fixture.events->TrySetIsAdLoaded(true);
    // The completed ad ends the impression without a TryFinish. Were it still active, the next
    // TryStart would be ignored and the last event would stay ad_reward_get.
    fixture.ShowRewarded(doubled, {AdsState::Succeeded, true, true}, 5.0f);
    fixture.events->SendAdsRewardEvent(doubled);
    EXPECT_EQ(fixture.analytics.events.back().Name, "ad_reward_get");
    EXPECT_EQ(platform::json::Dump(*fixture.analytics.events.back().Find("type")), "1");
    fixture.events->TryStart(doubled);
    EXPECT_EQ(fixture.analytics.events.back().Name, "ad_init_impression");
    // The source kept from the watched ad equals the one offered now, so this counts as the same
    // window and gives 0, unlike the restart after TryFinish above.
    EXPECT_EQ(windowOpen(), "0");
    fixture.events->TryFinish(doubled);
    fixture.events->TryStart(wheel);
    EXPECT_EQ(windowOpen(), "1");
}

}  // namespace
}  // namespace tobrins::analytics::events
