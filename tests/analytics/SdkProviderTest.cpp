#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/IBitLabsSdk.h"
#include "ads/ITapJoySdk.h"
#include "analytics/AppsFlyerSdkBridge.h"
#include "analytics/DesktopAppsFlyerSdk.h"
#include "analytics/DesktopFacebookSdk.h"
#include "analytics/FacebookSdkBridge.h"
#include "analytics/IAppsFlyerSdk.h"
#include "analytics/IFacebookSdk.h"
#include "analytics/SdkProvider.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics {
namespace {

using Calls = std::vector<std::string>;

// Writes its entry at Start() from whatever the setters stored before, so the entry also proves
// that the id and the debug flag were set first. With "device-1" and debug on it reads "AppsFlyer
// device-1 debug"; with neither it is just "AppsFlyer". The two arguments of Start() are not
// recorded.
class ProviderTestAppsFlyer final : public IAppsFlyerSdk {
public:
    explicit ProviderTestAppsFlyer(Calls& calls) : calls_(calls) {}
    void Start(const std::string&, const std::string&) override {
        calls_.push_back("AppsFlyer" + (customerId_.empty() ? "" : " " + customerId_) +
                         (debug_ ? " debug" : ""));
    }
    void SetCustomerUserId(const std::string& id) override { customerId_ = id; }
    void SetDebugMode(bool isDebug) override { debug_ = isDebug; }
    void SendEvent(const std::string&, const std::map<std::string, std::string>&) override {}
    void LogAdRevenue(const AppsFlyerAdRevenueData&) override {}
    std::string AppsFlyerId() const override { return {}; }

private:
    // A reference to the test's list, which must outlive the fake; the test declares the list
    // first for that reason.
    Calls& calls_;
    std::string customerId_;
    bool debug_ = false;
};

class ProviderTestFacebook final : public IFacebookSdk {
public:
    explicit ProviderTestFacebook(Calls& calls) : calls_(calls) {}
    bool IsInitialized() const override { return false; }
    // The completion callback is dropped and IsInitialized() stays false, so this fake never
    // reports a finished start. The test sees just the request to start.
    void Init(std::function<void()>) override { calls_.push_back("Facebook"); }
    void ActivateApp() override {}
    void GetAppLink(AppLinkHandler) override {}
    void FetchDeferredAppLinkData(AppLinkHandler) override {}
    void LogAppEvent(const std::string&) override {}
    void LogPurchase(double, const std::string&, const EventParameters&) override {}

private:
    Calls& calls_;
};

class ProviderTestTapJoy final : public ads::ITapJoySdk {
public:
    explicit ProviderTestTapJoy(Calls& calls) : calls_(calls) {}
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsContentReady() const override {
        return ready_;
    }
    platform::reactive::Observable<std::int32_t> OnRewardedStream() const override { return rewarded_; }
    platform::reactive::Observable<ads::TapJoyResultData> OfferWallShowedStream() const override {
        return shown_;
    }
    platform::reactive::Observable<std::string> OfferWallClosedStream() const override { return closed_; }
    const std::string& CurrentPlacementName() const override { return name_; }
    bool IsConnected() const override { return true; }
    void Initialize() override { calls_.push_back("TapJoy"); }
    void TryShowPlacement() override {}
    void UpdatePlacement(const std::string&) override {}
    void GetCurrencyBalance() override {}

private:
    Calls& calls_;
    // These members back the accessors that return references, so they have to live as long as the
    // fake itself.
    platform::reactive::ReactiveProperty<bool> ready_{true};
    platform::reactive::Subject<std::int32_t> rewarded_;
    platform::reactive::Subject<ads::TapJoyResultData> shown_;
    platform::reactive::Subject<std::string> closed_;
    std::string name_ = "ProviderTestTapJoy";
};

class ProviderTestBitLabs final : public ads::IBitLabsSdk {
public:
    explicit ProviderTestBitLabs(Calls& calls) : calls_(calls) {}
    platform::reactive::Observable<float> OnRewardedStream() const override { return rewarded_; }
    // The user id becomes part of the entry, which lets the test see that the number given to the
    // provider arrives here.
    void Initialize(std::int32_t userId) override { calls_.push_back("BitLabs " + std::to_string(userId)); }
    void TryShow() override {}

private:
    Calls& calls_;
    platform::reactive::Subject<float> rewarded_;
};

// Each row names the active SDKs, the start data and the expected log. The active SDKs are a set,
// so the order they are written in carries no meaning: the "early start" row lists TapJoy first,
// yet expects AppsFlyer, Facebook, TapJoy.
TEST(SdkProviderTest, StartsTheActiveSdksInItsOwnOrderWithTheirStartData) {
    struct Case {
        const char* what;
        std::set<SDK> active;
        std::map<SDK, SDKInitializeInfo> infos;
        Calls expected;
    };
    // The first row has start data for an SDK that is not active and expects no call. The third is
    // the reverse: AppsFlyer is active without data and must still start, with no id and no debug
    // flag.
    const Case cases[] = {
        {"nothing active", {}, {{SDK::AppsFlyer, {"device", true}}}, {}},
        {"early start",
         {SDK::TapJoy, SDK::Facebook, SDK::AppsFlyer},
         {{SDK::AppsFlyer, {"device-1", true}}},
         {"AppsFlyer device-1 debug", "Facebook", "TapJoy"}},
        {"attribution without start data", {SDK::AppsFlyer}, {}, {"AppsFlyer"}},
        {"late start", {SDK::BitLabs, SDK::TapJoy}, {}, {"TapJoy", "BitLabs 42"}},
    };
    // The list, fakes and provider are built anew for each row, so no entry or stored id carries
    // over to the next.
    for (const Case& c : cases) {
        Calls calls;
        ProviderTestAppsFlyer appsFlyerSdk(calls);
        AppsFlyerSdkBridge appsFlyer(appsFlyerSdk, "key", "store");
        ProviderTestFacebook facebook(calls);
        ProviderTestTapJoy tapJoy(calls);
        ProviderTestBitLabs bitLabs(calls);
        SdkProvider provider(appsFlyer, facebook, tapJoy, bitLabs);
        provider.Initialize(c.active, c.infos, 42);
        EXPECT_EQ(calls, c.expected) << c.what;
        // Compares addresses, so the provider must hand out the very object it was given.
        EXPECT_EQ(&provider.TapJoySdk(), &tapJoy);
    }
}

// Each bridge is initialized twice and Facebook also gets an event, yet exactly two messages may
// appear, one per SDK. A repeated notice or a message from SendEvent() would raise the count.
TEST(DesktopSocialSdksTest, SayOnceThatTheyAreAbsentAndNeverLogTheDeviceId) {
    // Declared before the SDKs so that messages from their constructors would be counted too.
    platform::log::ScopedLogCapture capture;
    DesktopAppsFlyerSdk appsFlyerSdk;
    DesktopFacebookSdk facebookSdk;
    AppsFlyerSdkBridge appsFlyer(appsFlyerSdk, "key", "store");
    FacebookSdkBridge facebook(facebookSdk);
    appsFlyer.Initialize("device-id-5f3a", true);
    appsFlyer.Initialize();
    facebook.Initialize();
    facebook.Initialize();
    facebook.SendEvent("level_up");
    EXPECT_FALSE(facebook.IsInitialized());
    EXPECT_EQ(appsFlyer.Id(), "");
    ASSERT_EQ(capture.Messages().size(), 2u);
    EXPECT_TRUE(capture.Contains("AppsFlyer> not available"));
    EXPECT_TRUE(capture.Contains("Facebook> not available"));
    // This id was passed to the first Initialize() call, so finding it in a message would mean the
    // device id had leaked into the log.
    EXPECT_FALSE(capture.Contains("device-id-5f3a"));
}

}  // namespace
}  // namespace tobrins::analytics
