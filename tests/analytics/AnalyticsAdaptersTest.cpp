/*
 * Checks how the analytics settings are parsed and how events, purchases and logged errors are
 * translated for each back end. The static translation helpers are called directly, while the
 * adapters run against recording SDK doubles, so the tests compare exactly what would be handed to
 * the SDK. The factory's refusal of a back end it has no adapter for closes the set.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsTestSupport.h"
#include "analytics/AnalyticsAdaptersFactory.h"
#include "analytics/AnalyticsConfig.h"
#include "analytics/AnalyticsMarketingNames.h"
#include "analytics/AppMetricaAnalyticsAdapter.h"
#include "analytics/AppsFlyerAnalyticsAdapter.h"
#include "analytics/FirebaseAnalyticsAdapter.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::analytics {
namespace {

using common::AnalyticsName;
using platform::json::Value;

TEST(AnalyticsConfigTest, ReadsBackEndsByNameOrNumberAndRefusesUnknownOnes) {
    // Back ends may be mixed in one list: "Dump" is read by name and 2 by its number, which gives
    // AppMetrica. A setting left out, such as the debug flag, reads as false.
    const AnalyticsConfig config = AnalyticsConfig::Parse(
        R"({"enabledAnalytics":["Dump",2],"onInitializeAnalytics":["AppMetrica"],"isPaymentAnalyticsEnabled":true,)"
        R"("marketingEvents":["level_achieved"],"newUsersSwapMapping":{"AppMetrica":"Ostrel"}})");
    EXPECT_EQ(config.EnabledAnalytics,
              (std::vector<AnalyticsName>{AnalyticsName::Dump, AnalyticsName::AppMetrica}));
    EXPECT_TRUE(config.IsPaymentAnalyticsEnabled);
    EXPECT_FALSE(config.IsDebug);
    EXPECT_EQ(config.NewUsersSwapMapping.at(AnalyticsName::AppMetrica), AnalyticsName::Ostrel);
    // In turn: an unknown name, a number with no back end, a root that is not an object, and text
    // that ends too early. Each must throw rather than yield a partly filled config.
    for (const char* bad : {R"({"enabledAnalytics":["Nope"]})", R"({"enabledAnalytics":[9]})", "[]", "{"}) {
        EXPECT_ANY_THROW(AnalyticsConfig::Parse(bad)) << bad;
    }
}

TEST(AnalyticsMarketingNamesTest, EachServiceKnowsTheMarketingEventsByItsOwnNames) {
    AnalyticsConfig config;
    // Only events in this list get a marketing name. One that is listed but has no special
    // translation, like custom, keeps its own name, while not_marketing gives an empty name for
    // all three services.
    config.MarketingEvents = {"app_launch", "tutorial_completion", "level_achieved", "custom"};
    struct Case {
        const char* event;
        const char* appsFlyer;
        const char* facebook;
        const char* firebase;
    };
    for (const Case& test :
         {Case{"app_launch", "", "", "session_start"},
          Case{"tutorial_completion", "af_tutorial_completion", "fb_mobile_tutorial_completion",
               "tutorial_completion"},
          Case{"level_achieved", "af_level_achieved", "level_achieved", "level_achieved"},
          Case{"custom", "custom", "custom", "custom"}, Case{"not_marketing", "", "", ""}}) {
        EXPECT_EQ(AnalyticsMarketingNames::AppsFlyerName(config, test.event), test.appsFlyer) << test.event;
        EXPECT_EQ(AnalyticsMarketingNames::FacebookName(config, test.event), test.facebook) << test.event;
        EXPECT_EQ(AnalyticsMarketingNames::FirebaseName(config, test.event), test.firebase) << test.event;
    }
}

TEST(AppsFlyerAnalyticsAdapterTest, LevelValuesAndTheCommonIdsOrNothingWhenAFieldIsMissing) {
    AnalyticsEventInfo level("level_achieved");
    level.Parameters.insert_or_assign("level", Value(7));
    level.Parameters.insert_or_assign("duration", Value(std::int64_t{5}));
    level.Parameters.insert_or_assign("device_id", Value("dev"));
    level.Parameters.insert_or_assign("uid", Value(12));
    level.Parameters.insert_or_assign("server_time_ok", Value(1));
    level.Parameters.insert_or_assign("authorization_ok", Value(0));
    // The values are converted as well as renamed: level 7 is sent as 8, one higher, and duration
    // 5 as 300, sixty times as much. All of them leave as text.
    EXPECT_EQ(AppsFlyerAnalyticsAdapter::Values("af_level_achieved", level),
              (std::map<std::string, std::string>{{"af_level", "8"},
                                                  {"duration", "300"},
                                                  {"device_id", "dev"},
                                                  {"u", "12"},
                                                  {"se", "1"},
                                                  {"au", "0"}}));
    // A single missing id makes the whole call throw, so no partial set of values is returned.
    level.Parameters.erase("uid");
    EXPECT_ANY_THROW(AppsFlyerAnalyticsAdapter::Values("af_level_achieved", level));
}

TEST(AppMetricaAnalyticsAdapterTest, PricesInMicrosDropTheFraction) {
    struct Case {
        double price;
        std::int64_t micros;
    };
    // The fraction of a micro is cut, not rounded: 0.0000015 is 1.5 micros and gives 1. Prices
    // like 4.99 and 19.99 have no exact binary form, so a product landing just under the whole
    // number must not lose a micro.
    for (const Case test : {Case{4.99, 4990000}, Case{0.0000015, 1}, Case{0.0, 0}, Case{19.99, 19990000}}) {
        EXPECT_EQ(AppMetricaAnalyticsAdapter::PriceMicros(test.price), test.micros) << test.price;
    }
}

TEST(AppMetricaAnalyticsAdapterTest, GroupsLogErrorsByTicketAuthorizationAndContentLoading) {
    struct Case {
        std::string condition;
        std::string group;
    };
    // A ticket is found anywhere in the text and becomes the group by itself. The authorization
    // group ends before its ">", the content loading group ends before "Exception Message" with
    // the spaces trimmed, and other text is its own group.
    const std::vector<Case> cases = {
        {"Something broke in PRUVO2-4771 while saving", "PRUVO2-4771"},
        {"AuthorizationDiagnosticError> token refused", "AuthorizationDiagnosticError"},
        {"Addressables> load failed Exception Type: IO  Exception Message: gone",
         "Addressables> load failed Exception Type: IO"},
        {"plain text", "plain text"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(AppMetricaAnalyticsAdapter::LogErrorGroup(test.condition), test.group) << test.condition;
    }

    testing::RecordingAppMetricaSdk sdk;
    AppMetricaAnalyticsAdapter adapter(sdk, AppMetricaProfileIdType::UseDeviceId, true);
    adapter.HandleLogError("AuthorizationDiagnosticError> token refused", "trace");
    ASSERT_EQ(sdk.errors.size(), 1u);
    EXPECT_EQ(sdk.errors[0].first, "Error: AuthorizationDiagnosticError");
    // The text after ">" keeps its leading space, which is why two spaces follow the colon.
    EXPECT_EQ(sdk.errors[0].second, "From Log Error:  token refused\nStackTrace:\ntrace");
}

TEST(AppMetricaAnalyticsAdapterTest, AnUnreadableReceiptIsLoggedAndTheRevenueStillReported) {
    platform::log::ScopedLogCapture log;
    testing::RecordingAppMetricaSdk sdk;
    AppMetricaAnalyticsAdapter adapter(sdk, AppMetricaProfileIdType::UseExternalId, false);
    // The constructor itself activates the SDK, before any call to Initialize. With false as the
    // last argument, the first activation is marked as an update.
    ASSERT_EQ(sdk.activations.size(), 1u);
    EXPECT_TRUE(sdk.activations[0].FirstActivationAsUpdate);

    AnalyticsPurchaseEventInfo purchase("purchase");
    purchase.Parameters.insert_or_assign("price", Value(4.99));
    purchase.Parameters.insert_or_assign("currency", Value("usd"));
    // This text cannot be parsed as a receipt, so the revenue goes out without one and a warning
    // is logged. The second purchase replaces it with a readable receipt, whose Json and Signature
    // become the pair, in that order.
    purchase.Parameters.insert_or_assign("receipt", Value("not a receipt"));
    adapter.SendPurchaseEvent(purchase);
    purchase.Parameters.insert_or_assign("receipt", Value(R"({"Json":"j","Signature":"s"})"));
    adapter.SendPurchaseEvent(purchase);

    ASSERT_EQ(sdk.revenues.size(), 2u);
    EXPECT_FALSE(sdk.revenues[0].Receipt.has_value());
    EXPECT_EQ(sdk.revenues[1].Receipt, std::make_pair(std::string("j"), std::string("s")));
    EXPECT_EQ(sdk.revenues[1].PriceMicros, 4990000);
    EXPECT_TRUE(log.Contains("receipt cannot be read", platform::log::LogLevel::Warning));
}

TEST(AppMetricaAnalyticsAdapterTest, TheProfileIdFollowsItsKind) {
    testing::RecordingAppMetricaSdk sdk;
    AppMetricaAnalyticsAdapter external(sdk, AppMetricaProfileIdType::UseExternalId, true);
    external.Initialize().GetResult();
    external.SetProfileId("af-id");
    AppMetricaAnalyticsAdapter device(sdk, AppMetricaProfileIdType::UseDeviceId, true);
    device.SetProfileId("ignored");
    // Both adapters write to the same recorder, so the single entry shows that the external kind
    // passes the id on and the device kind drops it.
    EXPECT_EQ(sdk.profileIds, (std::vector<std::string>{"af-id"}));
}

// Only logged events are kept; the other calls are accepted and ignored.
class RecordingFirebaseSdk final : public IFirebaseAnalyticsSdk {
public:
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetCrashlyticsCollectionEnabled(bool) override {}
    void SetCrashlyticsUserId(const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void LogEvent(const std::string& name, const FirebaseParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
    std::vector<std::pair<std::string, FirebaseParameters>> events;
};

TEST(FirebaseAnalyticsAdapterTest, MarketingEventsGoByTheirNameAloneAndOthersWithTextParameters) {
    AnalyticsConfig config;
    config.MarketingEvents = {"level_achieved", "app_launch"};
    RecordingFirebaseSdk sdk;
    FirebaseAnalyticsAdapter adapter(config, sdk);

    AnalyticsEventInfo marketing("app_launch");
    // The level is given so that the test can show it being dropped: a marketing event reaches
    // Firebase under its translated name with no parameters.
    marketing.Parameters.insert_or_assign("level", Value(7));
    adapter.SendEvent(marketing);
    AnalyticsEventInfo plain("chest_opened");
    plain.Parameters.insert_or_assign("chest", Value("gold"));
    plain.Parameters.insert_or_assign("count", Value(2));
    // A null value is not left out: its key is still sent, with an empty optional in place of
    // text. The number 2 becomes the text "2".
    plain.Parameters.insert_or_assign("event_level", Value());
    adapter.SendEvent(plain);

    ASSERT_EQ(sdk.events.size(), 2u);
    EXPECT_EQ(sdk.events[0].first, "session_start");
    EXPECT_TRUE(sdk.events[0].second.empty());
    EXPECT_EQ(sdk.events[1].first, "chest_opened");
    EXPECT_EQ(sdk.events[1].second, (FirebaseParameters{{"chest", std::optional<std::string>("gold")},
                                                        {"count", std::optional<std::string>("2")},
                                                        {"event_level", std::optional<std::string>()}}));
}

TEST(AnalyticsAdaptersFactoryTest, BackEndsWithoutAnAdapterAreRefusedByName) {
    AnalyticsAdaptersFactory factory({});
    try {
        factory.Build(AnalyticsName::Adjust);
        // Reached only if Build returns normally. An exception of another type is not caught below
        // and fails the test too.
        FAIL() << "no adapter for Adjust";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "There is no analytics adapter for Adjust");
    }
}

}  // namespace
}  // namespace tobrins::analytics
