/*
 * Drives FacebookSdkBridge with a fake SDK that records calls and holds back callbacks until a
 * test fires them. Initialize leads to activation and then to two link requests, one direct and
 * one deferred. An answer with a target goes out on the link stream and becomes the stored deep
 * link. Events and purchases pass straight through to the SDK.
 */
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/FacebookAppLink.h"
#include "analytics/FacebookSdkBridge.h"
#include "analytics/IFacebookSdk.h"

namespace tobrins::analytics {
namespace {

// Keeps the callbacks instead of running them, so a test decides when the SDK becomes ready or a
// link arrives, even after the bridge is gone. The calls list holds all recorded calls in one
// sequence, which lets a test check their order.
class AppLinkTestSdk final : public IFacebookSdk {
public:
    bool IsInitialized() const override { return initialized; }
    // Leaves initialized as it is. A test that wants a ready SDK sets that flag itself.
    void Init(std::function<void()> onInitialized) override { pendingInit = std::move(onInitialized); }
    void ActivateApp() override { calls.push_back("ActivateApp"); }
    void GetAppLink(AppLinkHandler handler) override {
        calls.push_back("GetAppLink");
        appLink = std::move(handler);
    }
    void FetchDeferredAppLinkData(AppLinkHandler handler) override {
        calls.push_back("FetchDeferredAppLinkData");
        deferred = std::move(handler);
    }
    void LogAppEvent(const std::string& name) override { calls.push_back("event " + name); }
    // The amount stays out of the text in calls and is kept as a number, so that it can be
    // compared as a double.
    void LogPurchase(double amount, const std::string& isoCurrency,
                     const EventParameters& parameters) override {
        calls.push_back("purchase " + isoCurrency);
        purchases.push_back({amount, parameters});
    }

    bool initialized = false;
    std::function<void()> pendingInit;
    AppLinkHandler appLink;
    AppLinkHandler deferred;
    std::vector<std::string> calls;
    std::vector<std::pair<double, EventParameters>> purchases;
};

TEST(FacebookSdkBridgeTest, TheAppIsActivatedOnceTheSdkIsReadyAndThenAsksForItsLinks) {
    AppLinkTestSdk sdk;
    FacebookSdkBridge bridge(sdk);
    bridge.Initialize();
    // Nothing may reach the SDK before it reports that it is ready.
    EXPECT_TRUE(sdk.calls.empty());
    ASSERT_TRUE(sdk.pendingInit);
    sdk.pendingInit();
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"ActivateApp", "GetAppLink", "FetchDeferredAppLinkData"}));

    // Second route: the SDK is already up, so Initialize activates directly and does not wait for
    // a callback.
    sdk.calls.clear();
    sdk.initialized = true;
    bridge.Initialize();
    EXPECT_EQ(sdk.calls.front(), "ActivateApp") << "an SDK already up activates at once";
    bridge.SendEvent("");
    bridge.SendEvent("tutorial_done");
    EXPECT_EQ(sdk.calls.back(), "event tutorial_done");
    // Activation, two link requests and one event make four calls, so the event with the empty
    // name was dropped.
    EXPECT_EQ(sdk.calls.size(), 4u);
}

// The social back end reads which item was bought from the parameters; they must reach it whole
// and in order.
TEST(FacebookSdkBridgeTest, APurchaseReachesTheSdkWithItsAmountCurrencyAndParameters) {
    AppLinkTestSdk sdk;
    FacebookSdkBridge bridge(sdk);
    const IFacebookSdk::EventParameters parameters{{"item_package", "gems_small"}, {"quantity", 2}};
    bridge.SendPurchaseEvent(4.99, "EUR", parameters);
    // A zero amount without parameters is still forwarded, not filtered out as the empty event
    // name is.
    bridge.SendPurchaseEvent(0.0, "USD", {});

    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"purchase EUR", "purchase USD"}));
    ASSERT_EQ(sdk.purchases.size(), 2u);
    EXPECT_DOUBLE_EQ(sdk.purchases[0].first, 4.99);
    EXPECT_EQ(sdk.purchases[0].second, parameters);
    EXPECT_EQ(sdk.purchases[0].second.begin()->first, "item_package");
    EXPECT_TRUE(sdk.purchases[1].second.empty());
}

// Two streams report at different thresholds. A link with some field filled in reaches the debug
// stream, while the link stream and DeepLink need a target. A reference alone therefore gives one
// debug line and no deep link, and an absent or wholly empty link gives neither.
TEST(FacebookSdkBridgeTest, AnAppLinkWithATargetBecomesTheDeepLink) {
    struct Case {
        const char* what;
        std::optional<FacebookAppLink> link;
        bool deferred;
        std::vector<std::string> debug;
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {"no result", std::nullopt, false, {}, {}},
        {"an empty result", FacebookAppLink{}, false, {}, {}},
        {"only a reference",
         FacebookAppLink{"", "ad", ""},
         false,
         {"Fb GetAppLink URL:  Ref: ad TargetUrl: "},
         {}},
        {"a deferred target",
         FacebookAppLink{"fb://x", "", "tobrins://gift"},
         true,
         {"FB FetchDeferredAppLink URL: fb://x Ref:  TargetUrl: tobrins://gift"},
         {"tobrins://gift"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh SDK and bridge per row, because a deep link stored by one row would otherwise
        // still be there in the next.
        AppLinkTestSdk sdk;
        sdk.initialized = true;
        FacebookSdkBridge bridge(sdk);
        std::vector<std::string> debug;
        std::vector<std::string> urls;
        auto debugSubscription =
            bridge.UrlDetectedDebugStream().Subscribe([&](const std::string& t) { debug.push_back(t); });
        auto urlSubscription =
            bridge.UrlDetectedStream().Subscribe([&](const std::string& t) { urls.push_back(t); });
        // With the SDK marked ready, this call fills in both handlers. Without it the next line
        // would call an empty std::function, which throws.
        bridge.Initialize();
        (c.deferred ? sdk.deferred : sdk.appLink)(c.link);
        EXPECT_EQ(debug, c.debug);
        EXPECT_EQ(urls, c.urls);
        // The expected deep link follows from the row: the last url told, or no value if there was
        // none.
        EXPECT_EQ(bridge.DeepLink(),
                  c.urls.empty() ? std::nullopt : std::optional<std::string>(c.urls.back()));
    }
}

TEST(FacebookSdkBridgeTest, ALinkThatArrivesAfterTheBridgeIsGoneIsDropped) {
    AppLinkTestSdk sdk;
    sdk.initialized = true;
    auto bridge = std::make_unique<FacebookSdkBridge>(sdk);
    bridge->Initialize();
    // The SDK outlives the bridge and still holds its handlers, so a handler must not rely on the
    // bridge being alive.
    bridge.reset();
    // Under the sanitizers a handler that still reached the bridge would fail here.
    sdk.appLink(FacebookAppLink{"u", "r", "t"});
}

}  // namespace
}  // namespace tobrins::analytics
