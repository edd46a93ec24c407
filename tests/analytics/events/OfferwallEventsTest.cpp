/*
 * Drives OfferwallEvents with hand-written fakes of the two walls, TapJoy and BitLabs, and checks
 * what comes out. A test pushes a value into a subject of one fake, and the OfferwallEvents set up
 * by the fixture turns it into an analytics event kept by the recorder. A payout with revenue also
 * lands once in the fixture's metrics list and once in its attribution list. Offerwall type,
 * placement and points are plain state that a test sets before the push, since the reports are
 * expected to carry the values current at that moment.
 */
#include "analytics/events/OfferwallEvents.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "ads/IBitLabsOfferwallService.h"
#include "ads/IOfferwallStateService.h"
#include "ads/ITapJoySdk.h"
#include "analytics/AnalyticsEventInfo.h"
#include "analytics/AppsFlyerAdRevenueData.h"
#include "analytics/IAppMetricaSdk.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using ads::OfferwallType;
using test_support::RecordingAnalytics;

// The streams hand out the public subjects below, so a test plays the SDK by calling OnNext on
// them. The commands have empty bodies, except that UpdatePlacement stores the name
// CurrentPlacementName returns.
class OfferwallTestTapJoy final : public ads::ITapJoySdk {
public:
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsContentReady() const override {
        return ready;
    }
    platform::reactive::Observable<std::int32_t> OnRewardedStream() const override { return rewarded; }
    platform::reactive::Observable<ads::TapJoyResultData> OfferWallShowedStream() const override {
        return showed;
    }
    platform::reactive::Observable<std::string> OfferWallClosedStream() const override { return closed; }
    const std::string& CurrentPlacementName() const override { return placement; }
    bool IsConnected() const override { return true; }
    void Initialize() override {}
    void TryShowPlacement() override {}
    void UpdatePlacement(const std::string& name) override { placement = name; }
    void GetCurrencyBalance() override {}

    platform::reactive::ReactiveProperty<bool> ready{false};
    platform::reactive::Subject<std::int32_t> rewarded;
    platform::reactive::Subject<ads::TapJoyResultData> showed;
    platform::reactive::Subject<std::string> closed;
    // Starts on the basic placement; a test that wants to see the placement travel into a record
    // must assign another one before the payout.
    std::string placement = ads::TapJoyPlacementNames::PlacementBasic;
};

class OfferwallTestState final : public ads::IOfferwallStateService {
public:
    const platform::reactive::ReadOnlyReactiveProperty<OfferwallType>& Type() const override { return type; }
    // Independent of the TapJoy placement, so a test can set the two to disagree and see which
    // report field follows which.
    platform::reactive::ReactiveProperty<OfferwallType> type{OfferwallType::Basic};
};

class OfferwallTestBitLabs final : public ads::IBitLabsOfferwallService {
public:
    platform::reactive::Observable<platform::reactive::Unit> OnOfferwallShown() const override {
        return shown;
    }
    platform::reactive::Observable<std::pair<float, std::int32_t>> OnRewarded() const override {
        return rewarded;
    }
    platform::reactive::Subject<platform::reactive::Unit> shown;
    // The pair is the payout's own revenue as a float, then its amount: {0.35f, 42} is expected as
    // value 0.35 and amount 42.
    platform::reactive::Subject<std::pair<float, std::int32_t>> rewarded;
};

struct OfferwallFixture {
    // Wires the fakes in by address and the callbacks through this, then calls Initialize, so the
    // object must stay where it was built and the events are live before the test body starts.
    // Changes to the fakes made after construction are still seen.
    OfferwallFixture() {
        OfferwallEventsSources sources;
        sources.TapJoy = &tapJoy;
        sources.OfferwallState = &state;
        sources.BitLabs = &bitLabs;
        // Reads the field when called, not when wired, so a test can set points after the fixture
        // exists.
        sources.LastOfferwallPoints = [this] { return points; };
        sources.SendAppMetricaAdRevenue = [this](const AppMetricaAdRevenue& record) {
            metrics.push_back(record);
        };
        sources.SendAppsFlyerAdRevenue = [this](const AppsFlyerAdRevenueData& record) {
            attribution.push_back(record);
        };
        events = std::make_unique<OfferwallEvents>(analytics, std::move(sources));
        events->Initialize();
    }
    // Runs while the other members are still alive, so the subscriptions end before the subjects
    // and result lists they reach are destroyed.
    ~OfferwallFixture() { events->Dispose(); }

    // Find's result is dereferenced without a check, so the key must be present in that event.
    double Value(std::size_t index, const std::string& key) const {
        return analytics.events.at(index).Find(key)->AsDouble();
    }

    RecordingAnalytics analytics;
    OfferwallTestTapJoy tapJoy;
    OfferwallTestState state;
    OfferwallTestBitLabs bitLabs;
    std::int32_t points = 0;
    std::vector<AppMetricaAdRevenue> metrics;
    std::vector<AppsFlyerAdRevenueData> attribution;
    // Declared last so that it is destroyed first, as its sources point into the members above.
    std::unique_ptr<OfferwallEvents> events;
};

// The Tapjoy wall pays gems; its revenue is what those gems cost at the player's bonus level.
TEST(OfferwallEventsTest, TapjoyRevenueIsEstimatedPerBonusLevelAndGoesToBothRevenueRecords) {
    // One row per offerwall type: the expected revenue for 100 gems, the same revenue as JSON
    // text, the number sent as "type", and whether an error is logged.
    struct Case {
        OfferwallType type;
        double revenue;
        const char* text;
        std::int32_t typeCode;
        bool loggedUndefined;
    };
    // The expected revenue is gems divided by a rate that depends on the type: 100 / 50 = 2.0 for
    // Basic, 100 / 75 for the 50 percent bonus and 100 / 150 for the triple one. NoOfferwall is
    // valued at the Basic rate but keeps its own code 0 and logs an error.
    const std::vector<Case> cases{{OfferwallType::Basic, 2.0, "2.0", 1, false},
                                  {OfferwallType::Bonus50Percent, 100.0 / 75.0, "1.3333334", 2, false},
                                  {OfferwallType::BonusX3, 100.0 / 150.0, "0.6666667", 3, false},
                                  {OfferwallType::NoOfferwall, 2.0, "2.0", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new fixture per row keeps the recorded events and both revenue lists at one entry
        // each.
        OfferwallFixture fixture;
        fixture.state.type.SetValue(c.type);
        // Differs from the fake's default and is set after Initialize, so the records below match
        // only if the placement is looked up later than that.
        fixture.tapJoy.placement = ads::TapJoyPlacementNames::PlacementBonusX3;
        // Created before the payout so that the messages logged while handling it are captured.
        platform::log::ScopedLogCapture log;
        fixture.tapJoy.rewarded.OnNext(100);

        // ASSERT rather than EXPECT, because the next line indexes the first event and must not
        // run on an empty list.
        ASSERT_EQ(fixture.analytics.Names(), std::vector<std::string>{"offerwall_revenue"});
        const AnalyticsEventInfo& event = fixture.analytics.events[0];
        EXPECT_EQ(RecordingAnalytics::Keys(event),
                  (std::vector<std::string>{"value", "currency", "amount", "type", "offerwallType"}));
        EXPECT_NEAR(fixture.Value(0, "value"), c.revenue, 1e-6);
        // The text shows the precision: 100 / 75 prints as 1.3333334, the shortest form of the
        // nearest float, where a double would print more digits.
        EXPECT_EQ(platform::json::Dump(*event.Find("value")), c.text) << "sent in single precision";
        EXPECT_EQ(platform::json::Dump(*event.Find("currency")), R"("USD")");
        EXPECT_EQ(platform::json::Dump(*event.Find("amount")), "100");
        EXPECT_EQ(platform::json::Dump(*event.Find("type")), std::to_string(c.typeCode));
        EXPECT_EQ(platform::json::Dump(*event.Find("offerwallType")), R"("TapJoy")");
        EXPECT_EQ(*event.AnalyticsToSend,
                  (std::vector<common::AnalyticsName>{common::AnalyticsName::AppMetrica,
                                                      common::AnalyticsName::Ostrel,
                                                      common::AnalyticsName::AppsFlyer}));
        EXPECT_EQ(log.Contains("Offerwall type not defined!", platform::log::LogLevel::Error),
                  c.loggedUndefined);
        EXPECT_TRUE(log.Contains("OfferwallEvents send: offerwall_revenue;"));

        ASSERT_EQ(fixture.metrics.size(), 1u);
        // The tolerance is tight on purpose. The float nearest to 100 / 75 is off by about 4e-8,
        // so this passes only if the record keeps the double and not the rounded value sent in the
        // event.
        EXPECT_NEAR(fixture.metrics[0].Revenue, c.revenue, 1e-9);
        EXPECT_EQ(fixture.metrics[0].Currency, "USD");
        EXPECT_EQ(fixture.metrics[0].AdNetwork, "TapJoy");
        EXPECT_EQ(fixture.metrics[0].AdPlacementId, ads::TapJoyPlacementNames::PlacementBonusX3);
        EXPECT_EQ(fixture.metrics[0].AdType, "Rewarded");
        ASSERT_EQ(fixture.attribution.size(), 1u);
        EXPECT_NEAR(fixture.attribution[0].EventRevenue, c.revenue, 1e-9);
        EXPECT_EQ(fixture.attribution[0].MediationNetwork, OfferwallEvents::CustomMediationNetwork);
        EXPECT_EQ(fixture.attribution[0].MonetizationNetwork, "TapJoy");
        EXPECT_EQ(fixture.attribution[0].RevenueCurrency, "USD");
        EXPECT_EQ(
            fixture.attribution[0].AdditionalParameters,
            (std::map<std::string, std::string>{{"Placement", ads::TapJoyPlacementNames::PlacementBonusX3}}));
    }
}

TEST(OfferwallEventsTest, SurveyRevenueIsTheWallsOwnValueWithTheTapjoyPlacement) {
    OfferwallFixture fixture;
    // At this type the gem estimate would be 42 / 150 = 0.28, so the expected 0.35 can only be the
    // value BitLabs delivered. The type still shows up as code 3.
    fixture.state.type.SetValue(OfferwallType::BonusX3);
    fixture.bitLabs.rewarded.OnNext({0.35f, 42});
    ASSERT_EQ(fixture.analytics.Names(), std::vector<std::string>{"offerwall_revenue"});
    EXPECT_EQ(platform::json::Dump(*fixture.analytics.events[0].Find("value")), "0.35");
    EXPECT_EQ(platform::json::Dump(*fixture.analytics.events[0].Find("amount")), "42");
    EXPECT_EQ(platform::json::Dump(*fixture.analytics.events[0].Find("type")), "3");
    EXPECT_EQ(platform::json::Dump(*fixture.analytics.events[0].Find("offerwallType")), R"("BitLabs")");
    ASSERT_EQ(fixture.metrics.size(), 1u);
    EXPECT_EQ(fixture.metrics[0].AdNetwork, "BitLabs");
    // The BitLabs payout carries no placement of its own; the record takes the one the TapJoy fake
    // currently holds, here its default.
    EXPECT_EQ(fixture.metrics[0].AdPlacementId, ads::TapJoyPlacementNames::PlacementBasic);
    ASSERT_EQ(fixture.attribution.size(), 1u);
    // Looser than the TapJoy check, because 0.35f widened to double is already about 6e-9 away
    // from 0.35.
    EXPECT_NEAR(fixture.attribution[0].EventRevenue, 0.35, 1e-6);
    EXPECT_EQ(fixture.attribution[0].MonetizationNetwork, "BitLabs");
}

// Both walls pay zero here. The events still go out, one per wall, while neither revenue list gets
// a record.
TEST(OfferwallEventsTest, APayoutOfNoGemsIsReportedButIsNoAdRevenue) {
    OfferwallFixture fixture;
    fixture.tapJoy.rewarded.OnNext(0);
    fixture.bitLabs.rewarded.OnNext({0.0f, 0});
    EXPECT_EQ(fixture.analytics.Names(),
              (std::vector<std::string>{"offerwall_revenue", "offerwall_revenue"}));
    EXPECT_TRUE(fixture.metrics.empty());
    EXPECT_TRUE(fixture.attribution.empty());
}

TEST(OfferwallEventsTest, EachWallsOpeningIsReportedOnlyWhenItShowed) {
    OfferwallFixture fixture;
    fixture.state.type.SetValue(OfferwallType::Bonus50Percent);
    fixture.points = 120;
    // The first field tells whether the wall showed. The failed opening is pushed first, so the
    // check right after it sees an empty list only if nothing was sent.
    fixture.tapJoy.showed.OnNext({false, 0, ads::TapJoyPlacementNames::PlacementBasic});
    EXPECT_TRUE(fixture.analytics.events.empty()) << "an opening that failed";
    fixture.tapJoy.showed.OnNext({true, 0, ads::TapJoyPlacementNames::PlacementBasic});
    fixture.bitLabs.shown.OnNext({});
    std::vector<std::string> lines;
    for (const AnalyticsEventInfo& event : fixture.analytics.events) {
        lines.push_back(event.Name + " " + event.ToString());
        // Openings go to two services; AppsFlyer, which the payout event includes, is not among
        // them.
        EXPECT_EQ(*event.AnalyticsToSend,
                  (std::vector<common::AnalyticsName>{common::AnalyticsName::AppMetrica,
                                                      common::AnalyticsName::Ostrel}));
    }
    // The "id" is the points balance, 120, and type 2 is the 50 percent bonus. Comparing whole
    // lines also fixes the order of the keys.
    EXPECT_EQ(lines,
              (std::vector<std::string>{R"(offerwall_open {"type":2,"id":120,"offerwallType":"TapJoy"})",
                                        R"(offerwall_open {"type":2,"id":120,"offerwallType":"BitLabs"})"}));
}

TEST(OfferwallEventsTest, DisposedItHearsNothing) {
    OfferwallFixture fixture;
    // The fixture's destructor calls Dispose again, so this test also relies on a second call
    // being accepted.
    fixture.events->Dispose();
    fixture.tapJoy.rewarded.OnNext(100);
    fixture.bitLabs.shown.OnNext({});
    EXPECT_TRUE(fixture.analytics.events.empty());
    EXPECT_TRUE(fixture.metrics.empty());
}

}  // namespace
}  // namespace tobrins::analytics::events
