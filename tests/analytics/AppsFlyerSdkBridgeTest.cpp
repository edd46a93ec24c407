/*
 * Tests the bridge between the AppsFlyer SDK callbacks and the rest of the analytics, using an SDK
 * fake that records its calls. Callback text goes into the bridge by hand, and the tests look at
 * what it publishes, how it judges the data, which fields it keeps and what it logs. The log
 * matters as much as the result, since field values from the callbacks must stay out of it.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AppsFlyerAdRevenueData.h"
#include "analytics/AppsFlyerDeepLink.h"
#include "analytics/AppsFlyerSdkBridge.h"
#include "analytics/IAppsFlyerSdk.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::analytics {
namespace {

// Key and store are kept as one string, and of events only the name. The customer id and the debug
// mode are ignored, so a test can't check those two here.
class ConversionTestSdk final : public IAppsFlyerSdk {
public:
    void Start(const std::string& key, const std::string& store) override {
        started.push_back(key + "/" + store);
    }
    void SetCustomerUserId(const std::string&) override {}
    void SetDebugMode(bool) override {}
    void SendEvent(const std::string& name, const std::map<std::string, std::string>&) override {
        events.push_back(name);
    }
    void LogAdRevenue(const AppsFlyerAdRevenueData& data) override { revenue.push_back(data); }
    std::string AppsFlyerId() const override { return "af-1"; }

    std::vector<std::string> started;
    std::vector<std::string> events;
    std::vector<AppsFlyerAdRevenueData> revenue;
};

class AppsFlyerSdkBridgeTest : public ::testing::Test {
protected:
    // Subscribes before any callback can arrive, so deliveries are seen from the first one. The
    // subscription is stored to keep it for the length of the test.
    AppsFlyerSdkBridgeTest() {
        subscriptions_.push_back(bridge_.ConversionDataSuccessed().Subscribe(
            [this](const std::string& text) { published_.push_back(text); }));
    }

    platform::log::ScopedLogCapture capture_;
    ConversionTestSdk sdk_;
    // Declared after sdk_, which it is built on, so the SDK fake exists before the bridge and
    // outlives it.
    AppsFlyerSdkBridge bridge_{sdk_, "devkey", "store"};
    std::vector<std::string> published_;
    std::vector<platform::reactive::Disposable> subscriptions_;
};

TEST_F(AppsFlyerSdkBridgeTest, ConversionDataIsJudgedForItsInstallTimeAndCampaign) {
    struct Case {
        const char* what;
        const char* data;
        // The third flag follows a filled install time and the fourth a filled campaign. An
        // install time without a campaign gives true, false, true, false; an empty or null value
        // counts as not filled.
        std::optional<AppsFlyerConversionResult> invalid;  // nothing: the result keeps its first value
        // The number of fields as text. A field with a null value is counted, so the null campaign
        // case still gives 2, while an empty object gives no value at all and not 0.
        std::optional<std::string> count;
    };
    const Case cases[] = {
        {"both filled", R"({"install_time":"2026-12-01","campaign":"winter"})", std::nullopt, "2"},
        {"no campaign", R"({"install_time":"2026-12-01","media_source":"x"})",
         AppsFlyerConversionResult{true, false, true, false}, "2"},
        {"an empty install time", R"({"install_time":"","campaign":"winter"})",
         AppsFlyerConversionResult{true, false, false, true}, "2"},
        {"no install time at all", R"({"campaign":"winter"})",
         AppsFlyerConversionResult{true, false, false, true}, "1"},
        {"a null campaign", R"({"install_time":"t","campaign":null})",
         AppsFlyerConversionResult{true, false, true, false}, "2"},
        {"no fields", "{}", AppsFlyerConversionResult{true, false, false, false}, std::nullopt},
        {"no JSON", "not json", AppsFlyerConversionResult{true, false, false, false}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new SDK and bridge for each case, since the judged result keeps its value between
        // deliveries and would carry over into a case that expects the first one.
        ConversionTestSdk sdk;
        AppsFlyerSdkBridge bridge(sdk, "k", "s");
        std::vector<std::string> published;
        auto subscription =
            bridge.ConversionDataSuccessed().Subscribe([&](const std::string& t) { published.push_back(t); });
        bridge.onConversionDataSuccess(c.data);
        // The text is published exactly as it came, even when it is no JSON or lacks the fields
        // that are judged.
        EXPECT_EQ(published, std::vector<std::string>{c.data});
        EXPECT_EQ(bridge.ConversionDataInvalidResult().Value(),
                  c.invalid.value_or(AppsFlyerConversionResult{}));
        EXPECT_EQ(bridge.ConversionSuccessDataCount(), c.count);
        // Time and count go together: a delivery without usable fields sets neither.
        EXPECT_EQ(bridge.ConversionDataSuccessTime().has_value(), c.count.has_value());
    }
}

TEST_F(AppsFlyerSdkBridgeTest, KeptFieldsAreReadAsTextAndTheLogCarriesNoneOfThem) {
    bridge_.onConversionDataSuccess(
        R"({"campaign":"winter","adset_id":12,"af_sub1":"player@example.com","gone":null,"install_time":"t"})");
    EXPECT_EQ(bridge_.TryGetAppsflyerParamByName("campaign"), "winter");
    // Numbers are turned into text, so 12 reads as "12". A null field and a missing one both read
    // as empty, and a caller can't tell them apart.
    EXPECT_EQ(bridge_.TryGetAppsflyerParamByName("adset_id"), "12");
    EXPECT_EQ(bridge_.TryGetAppsflyerParamByName("gone"), "");
    EXPECT_EQ(bridge_.TryGetAppsflyerParamByName("missing"), "");
    // Only the number of fields is logged, with the null one included in the five.
    EXPECT_TRUE(capture_.Contains("AF conversion data: 5 fields"));
    bridge_.onConversionDataSuccess(R"({"install_time":"t"})");
    EXPECT_EQ(bridge_.TryGetAppsflyerParamByName("campaign"), "") << "each delivery replaces the kept fields";

    AppsFlyerDeepLink link{"FOUND", "NONE", "winter", "c1", {{"deep_link_value", "player@example.com"}}};
    bridge_.DeepLinkCallBack(&link);
    // A null argument is accepted and logged as an error, not dereferenced.
    bridge_.DeepLinkCallBack(nullptr);
    bridge_.onAppOpenAttribution(R"({"af_sub1":"player@example.com"})");
    EXPECT_TRUE(capture_.Contains("AppsFlyer DeepLink Callback Status: FOUND Error: NONE Campaign: winter"));
    EXPECT_TRUE(
        capture_.Contains("AppsFlyer DeepLink Callback args are Null", platform::log::LogLevel::Error));
    // Comes last so that it covers the three callbacks above that carry this value: the conversion
    // data, the deep link and the open attribution.
    EXPECT_FALSE(capture_.Contains("player@example.com"));
}

TEST_F(AppsFlyerSdkBridgeTest, AFailureIsKeptForLaterSubscribersAndRevenueGetsItsParameters) {
    // Fails before anyone subscribes. The late subscriber must still receive the text, so the
    // bridge has to remember it and not just pass it on.
    bridge_.onConversionDataFail("timeout");
    std::vector<std::string> failures;
    auto subscription =
        bridge_.ConversionDataFailed().Subscribe([&](const std::string& e) { failures.push_back(e); });
    EXPECT_EQ(failures, std::vector<std::string>{"timeout"});

    bridge_.AdRevenuePaid(AppsFlyerAdRevenueData{"tapjoy", 0.5, "USD", 7, std::nullopt});
    ASSERT_EQ(sdk_.revenue.size(), 1u);
    // The revenue was given without additional parameters, so the bridge must have filled them in
    // before calling the SDK. It does so even though Initialize hasn't run yet.
    EXPECT_TRUE(sdk_.revenue[0].AdditionalParameters.has_value());
    bridge_.Initialize();
    // Exactly one start, with the key and store from the constructor: building the bridge and
    // reporting revenue haven't started the SDK themselves.
    EXPECT_EQ(sdk_.started, std::vector<std::string>{"devkey/store"});
    EXPECT_EQ(bridge_.AfUserId(), "af-1");
}

}  // namespace
}  // namespace tobrins::analytics
