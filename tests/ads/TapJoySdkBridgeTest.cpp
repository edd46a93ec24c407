/*
 * Runs the offerwall bridge against an SDK and a reward verifier that the test drives by hand.
 * What the bridge asks for is only recorded; callbacks reach it when a test plays them through
 * TapJoyTestSdk::Call, and claims are settled through Answer. The fixture subscribes to the
 * bridge's streams before anything starts and collects what they publish, while frames move the
 * delayed balance request along. Initialize has to come before Call, since it registers the bridge
 * as a listener, and Current needs the connect success to have been played.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/IOfferwallRewardVerifier.h"
#include "ads/ITapJoyListener.h"
#include "ads/ITapJoyNativeSdk.h"
#include "ads/ITapJoyPlacement.h"
#include "ads/TapJoySdkBridge.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::ads {
namespace {

using platform::log::LogLevel;

class TapJoyTestPlacement final : public ITapJoyPlacement {
public:
    explicit TapJoyTestPlacement(std::string name) : name(std::move(name)) {}

    const std::string& Name() const override { return name; }
    bool IsContentReady() const override { return ready; }
    void RequestContent() override { ++requests; }
    void ShowContent() override { ++shows; }

    std::string name;
    bool ready = false;
    int requests = 0;
    int shows = 0;
};

// Records what the bridge asks of the SDK; the test plays the SDK's callbacks through Call.
class TapJoyTestSdk final : public ITapJoyNativeSdk {
public:
    // Stored without a check for duplicates, so a bridge that registers twice shows up as two
    // entries.
    void AddListener(ITapJoyListener& listener) override { listeners.push_back(&listener); }
    void RemoveListener(ITapJoyListener& listener) override {
        const auto found = std::find(listeners.begin(), listeners.end(), &listener);
        if (found != listeners.end()) {
            listeners.erase(found);
        }
    }
    void Connect(const std::string& sdkKey, const std::map<std::string, std::string>& flags) override {
        connects.push_back(sdkKey);
        EXPECT_TRUE(flags.empty());
    }
    std::shared_ptr<ITapJoyPlacement> CreatePlacement(const std::string& name) override {
        // The SDK keeps its own share of each placement, so its counts can be read after the
        // bridge has moved on, and references to it stay valid while the vector grows.
        placements.push_back(std::make_shared<TapJoyTestPlacement>(name));
        return placements.back();
    }
    void GetCurrencyBalance() override { ++balanceRequests; }
    void SetMaxLevel(int level) override { maxLevel = level; }
    void SetUserSegment(TapJoyUserSegment value) override { segment = value; }

    void Call(const std::function<void(ITapJoyListener&)>& callback) const {
        // Goes over a copy, so a listener added or removed during a callback does not upset the
        // loop. With no listener registered, the callback is simply not run.
        for (ITapJoyListener* listener : std::vector<ITapJoyListener*>(listeners)) {
            callback(*listener);
        }
    }
    // The newest placement. There has to be one, as back() on an empty vector is undefined.
    TapJoyTestPlacement& Current() const { return *placements.back(); }

    std::vector<ITapJoyListener*> listeners;
    std::vector<std::string> connects;
    std::vector<std::shared_ptr<TapJoyTestPlacement>> placements;
    int balanceRequests = 0;
    std::optional<int> maxLevel;
    std::optional<TapJoyUserSegment> segment;
};

// Holds each claim until the test answers it, as a server would later.
class TapJoyTestVerifier final : public IOfferwallRewardVerifier {
public:
    void Verify(const OfferwallRewardClaim& claim, std::function<void(bool)> done) override {
        claims.push_back(claim);
        pending.push_back(std::move(done));
    }
    // The index is the order of the claims, and answers may come in a different order. Entries
    // stay in pending, so the numbers do not shift; at() throws for an index without a claim.
    void Answer(std::size_t index, bool confirmed) { pending.at(index)(confirmed); }

    std::vector<OfferwallRewardClaim> claims;
    std::vector<std::function<void(bool)>> pending;
};

// bridge_ is held by pointer so that a test can drop it while sdk_, verifier_ and the
// subscriptions live on. It is declared after the two doubles it is built from, so in the normal
// teardown it also goes before them.
class TapJoySdkBridgeTest : public platform::task::FrameLoopFixture {
protected:
    TapJoySdkBridgeTest() {
        subscriptions_.push_back(
            bridge_->OnRewardedStream().Subscribe([this](std::int32_t a) { rewarded_.push_back(a); }));
        subscriptions_.push_back(bridge_->OfferWallShowedStream().Subscribe(
            [this](const TapJoyResultData& r) { shown_.push_back(r); }));
        subscriptions_.push_back(bridge_->OfferWallClosedStream().Subscribe(
            [this](const std::string& n) { closed_.push_back(n); }));
        subscriptions_.push_back(bridge_->OfferWallReadyStream().Subscribe(
            [this](const std::string& n) { readied_.push_back(n); }));
        subscriptions_.push_back(
            bridge_->OfferWallShowCallingStream().Subscribe([this](auto) { ++showCalls_; }));
        subscriptions_.push_back(bridge_->ConnectedStream().Subscribe([this](auto) { ++connected_; }));
    }

    void Connect() {
        bridge_->Initialize();
        sdk_.Call([](ITapJoyListener& l) { l.OnConnectSuccess(); });
    }
    void MakeCurrentReady() {
        sdk_.Current().ready = true;
        TapJoyTestPlacement& placement = sdk_.Current();
        sdk_.Call([&](ITapJoyListener& l) { l.OnContentReady(placement); });
    }
    void Dismiss() {
        // Picked before the callback, because the bridge creates the next placement while handling
        // the dismissal and Current would then mean that one.
        TapJoyTestPlacement& placement = sdk_.Current();
        sdk_.Call([&](ITapJoyListener& l) { l.OnContentDismiss(placement); });
    }
    void RunSeconds(double seconds) {
        // Runs whole frames of 0.5 s: 3.5 gives seven and 4.0 gives eight, while a length between
        // two steps is rounded up. The 1e-9 keeps rounding in t from adding a frame.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.5) {
            RunFrame(0.5);
        }
    }

    platform::log::ScopedLogCapture capture_;
    TapJoyTestSdk sdk_;
    TapJoyTestVerifier verifier_;
    std::unique_ptr<TapJoySdkBridge> bridge_ =
        std::make_unique<TapJoySdkBridge>(sdk_, verifier_, "key-of-test");
    std::vector<std::int32_t> rewarded_;
    std::vector<TapJoyResultData> shown_;
    std::vector<std::string> closed_;
    std::vector<std::string> readied_;
    int showCalls_ = 0;
    int connected_ = 0;
    std::vector<platform::reactive::Disposable> subscriptions_;
};

TEST_F(TapJoySdkBridgeTest, InitializingTwiceConnectsTwiceWithEachHandlerRegisteredOnce) {
    EXPECT_FALSE(bridge_->IsContentReady().Value());
    EXPECT_EQ(bridge_->CurrentPlacementName(), "tobrins_content_x1");

    bridge_->Initialize();
    bridge_->Initialize();
    EXPECT_EQ(sdk_.connects, (std::vector<std::string>{"key-of-test", "key-of-test"}));
    // A second Initialize connects again but must not add a second listener, or each SDK event
    // would be handled twice.
    ASSERT_EQ(sdk_.listeners.size(), 1u);
    EXPECT_FALSE(bridge_->IsConnected());
    EXPECT_TRUE(sdk_.placements.empty()) << "content is asked for only once connected";

    sdk_.Call([](ITapJoyListener& l) { l.OnConnectSuccess(); });
    EXPECT_TRUE(bridge_->IsConnected());
    EXPECT_EQ(connected_, 1);
    ASSERT_EQ(sdk_.placements.size(), 1u);
    EXPECT_EQ(sdk_.Current().name, "tobrins_content_x1");
    EXPECT_EQ(sdk_.Current().requests, 1);
    EXPECT_TRUE(capture_.Contains("TapJoy bridge> RequestContent start for placement tobrins_content_x1"));

    // Gone, the bridge must not be called back.
    bridge_.reset();
    EXPECT_TRUE(sdk_.listeners.empty());
}

TEST_F(TapJoySdkBridgeTest, AReadyPlacementIsShownThenRequestedAgainOnceDismissed) {
    Connect();
    // This reference stays valid after the dismissal below, when Current already means the second
    // placement.
    TapJoyTestPlacement& first = sdk_.Current();
    sdk_.Call([&](ITapJoyListener& l) { l.OnRequestSuccess(first); });
    EXPECT_FALSE(bridge_->IsContentReady().Value()) << "the request succeeded, the content is not there yet";

    MakeCurrentReady();
    EXPECT_TRUE(bridge_->IsContentReady().Value());
    EXPECT_EQ(readied_, std::vector<std::string>{"tobrins_content_x1"});

    bridge_->TryShowPlacement();
    EXPECT_EQ(showCalls_, 1);
    EXPECT_EQ(first.shows, 1);
    EXPECT_TRUE(shown_.empty()) << "the SDK says when it is shown";

    sdk_.Call([&](ITapJoyListener& l) { l.OnContentShow(first); });
    EXPECT_EQ(shown_, (std::vector<TapJoyResultData>{{true, 0, "tobrins_content_x1"}}));
    // first.ready is still true here; the bridge's own flag falls because the content was shown.
    EXPECT_FALSE(bridge_->IsContentReady().Value());

    Dismiss();
    EXPECT_EQ(closed_, std::vector<std::string>{"tobrins_content_x1"});
    ASSERT_EQ(sdk_.placements.size(), 2u);
    EXPECT_EQ(sdk_.Current().requests, 1);
    EXPECT_EQ(sdk_.balanceRequests, 0) << "the balance is asked for a while later";
    RunSeconds(4.0);
    EXPECT_EQ(sdk_.balanceRequests, 1);
    EXPECT_TRUE(rewarded_.empty()) << "the balance answer credits nothing";
}

TEST_F(TapJoySdkBridgeTest, AShowRequestBeforeTheContentIsReadyAnswersThatNothingWasShown) {
    // Not connected at all, and connected with a placement whose content has not come.
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected);
        // Both rounds share one bridge, so the unconnected one has to come first. In that round
        // sdk_.placements is empty and the last loop has nothing to check.
        shown_.clear();
        showCalls_ = 0;
        capture_.Clear();
        if (connected) {
            Connect();
        }
        bridge_->TryShowPlacement();
        EXPECT_EQ(showCalls_, 1);
        EXPECT_EQ(shown_, (std::vector<TapJoyResultData>{{false, 0, "tobrins_content_x1"}}));
        EXPECT_TRUE(capture_.Contains(
            "TapJoy bridge> Placement is not ready or not created tobrins_content_x1", LogLevel::Error));
        for (const auto& placement : sdk_.placements) {
            EXPECT_EQ(placement->shows, 0);
        }
    }
}

TEST_F(TapJoySdkBridgeTest, OnlyAPlacementChangeRequestsContentAgain) {
    Connect();
    MakeCurrentReady();

    // PlacementBasic is already the current one, so the call changes nothing: no new placement,
    // and the content that was ready stays ready.
    bridge_->UpdatePlacement(TapJoyPlacementNames::PlacementBasic);
    EXPECT_EQ(sdk_.placements.size(), 1u);
    EXPECT_TRUE(bridge_->IsContentReady().Value());

    bridge_->UpdatePlacement(TapJoyPlacementNames::PlacementBonusX3);
    EXPECT_EQ(bridge_->CurrentPlacementName(), "tobrins_content_x3");
    ASSERT_EQ(sdk_.placements.size(), 2u);
    EXPECT_EQ(sdk_.Current().name, "tobrins_content_x3");
    EXPECT_EQ(sdk_.Current().requests, 1);
    EXPECT_FALSE(bridge_->IsContentReady().Value()) << "the new placement's content is not there yet";

    bridge_->TryShowPlacement();
    EXPECT_EQ(shown_, (std::vector<TapJoyResultData>{{false, 0, "tobrins_content_x3"}}));
}

TEST_F(TapJoySdkBridgeTest, TheBalanceIsAskedForOnceWhileARequestWaits) {
    Connect();
    Dismiss();
    RunSeconds(2.0);
    Dismiss();
    bridge_->GetCurrencyBalance();
    RunSeconds(2.0);
    // The wait runs from the first dismissal, so at 4 s one request has gone out. Had the calls at
    // 2 s restarted it, there would be none yet; had they been queued, a second would turn up
    // during the next 4 s.
    EXPECT_EQ(sdk_.balanceRequests, 1);
    RunSeconds(4.0);
    EXPECT_EQ(sdk_.balanceRequests, 1) << "the calls while the first waited were not queued";

    // Once the request is done, the next call waits anew.
    bridge_->GetCurrencyBalance();
    // Brackets the delay: not yet over at 3.5 s, over at 4 s.
    RunSeconds(3.5);
    EXPECT_EQ(sdk_.balanceRequests, 1);
    RunSeconds(0.5);
    EXPECT_EQ(sdk_.balanceRequests, 2);

    // A bridge dropped while its request waits asks for nothing.
    bridge_->GetCurrencyBalance();
    // The delayed request is still waiting when the bridge goes, so it must not run against the
    // destroyed object.
    bridge_.reset();
    RunSeconds(5.0);
    EXPECT_EQ(sdk_.balanceRequests, 2);
}

TEST_F(TapJoySdkBridgeTest, ComingBackFromTheBackgroundAsksForTheBalanceOnlyWhenConnected) {
    struct Case {
        const char* name;
        bool connect;
        bool paused;
        int requests;
    };
    const Case cases[] = {
        {"back, connected", true, false, 1},
        {"back, not connected", false, false, 0},
        {"to the background", true, true, 0},
    };
    for (const Case& c : cases) {
        TapJoyTestSdk sdk;
        // A new SDK and bridge for each case keep the counts and the connected state apart. The
        // bridge is declared second, so it is destroyed before the SDK it is built on.
        TapJoySdkBridge bridge(sdk, verifier_, "key");
        if (c.connect) {
            bridge.Initialize();
            sdk.Call([](ITapJoyListener& l) { l.OnConnectSuccess(); });
        }
        // false means the app is coming back. The last case connects and still expects 0, which
        // also shows that connecting asks for no balance by itself.
        bridge.OnApplicationPause(c.paused);
        RunSeconds(4.0);
        EXPECT_EQ(sdk.balanceRequests, c.requests) << c.name;
    }
}

TEST_F(TapJoySdkBridgeTest, FailuresAreLoggedAtTheirLevels) {
    // Declared before cases because the lambdas there hold it by reference and run later.
    TapJoyTestPlacement placement("tobrins_content_x1");
    struct Case {
        const char* name;
        std::function<void(ITapJoyListener&)> callback;
        const char* text;
        LogLevel level;
    };
    // The level depends on the kind of failure: connect codes 0 and 3 are warnings and code 2 is
    // an error. The two request failures differ only in their message, so the text itself has to
    // decide between warning and error.
    const std::vector<Case> cases = {
        {"connect code 0", [](ITapJoyListener& l) { l.OnConnectFailure(0, "offline"); },
         "TapJoy bridge> Connect failed: 0 offline", LogLevel::Warning},
        {"connect code 3", [](ITapJoyListener& l) { l.OnConnectFailure(3, "later"); },
         "TapJoy bridge> Connect failed: 3 later", LogLevel::Warning},
        {"connect code 2", [](ITapJoyListener& l) { l.OnConnectFailure(2, "bad key"); },
         "TapJoy bridge> Connect failed: 2 bad key", LogLevel::Error},
        {"connect warning", [](ITapJoyListener& l) { l.OnConnectWarning(5, "slow"); },
         "TapJoy bridge> Connect warning: 5 slow", LogLevel::Log},
        {"request offline",
         [&](ITapJoyListener& l) { l.OnRequestFailure(placement, "a network error occurred"); },
         "TapJoy bridge> Placement request failed: a network error occurred", LogLevel::Warning},
        {"request refused", [&](ITapJoyListener& l) { l.OnRequestFailure(placement, "no fill"); },
         "TapJoy bridge> Placement request failed: no fill", LogLevel::Error},
    };
    bridge_->Initialize();
    for (const Case& c : cases) {
        capture_.Clear();
        sdk_.Call(c.callback);
        ASSERT_EQ(capture_.Messages().size(), 1u) << c.name;
        EXPECT_EQ(capture_.Messages()[0].level, c.level) << c.name;
        EXPECT_EQ(capture_.Messages()[0].text, c.text) << c.name;
    }
    EXPECT_FALSE(bridge_->IsConnected());
    EXPECT_FALSE(bridge_->IsContentReady().Value());

    // 0 and 4 lie outside the levels Log accepts, and it throws instead of picking a level for
    // them.
    EXPECT_THROW(TapJoySdkBridge::Log("x", static_cast<TapJoyLogLevel>(4)), std::out_of_range);
    EXPECT_THROW(TapJoySdkBridge::Log("x", static_cast<TapJoyLogLevel>(0)), std::out_of_range);
}

TEST_F(TapJoySdkBridgeTest, EarnedCurrencyIsCreditedOnlyOnceItsClaimIsConfirmed) {
    Connect();
    sdk_.Call([](ITapJoyListener& l) { l.OnEarnedCurrency("gems", 40); });
    sdk_.Call([](ITapJoyListener& l) { l.OnEarnedCurrency("gems", 7); });
    ASSERT_EQ(verifier_.claims.size(), 2u);
    EXPECT_EQ(verifier_.claims[0].Offerwall, "Tapjoy");
    EXPECT_FLOAT_EQ(verifier_.claims[0].Amount, 40.0f);
    EXPECT_TRUE(rewarded_.empty()) << "nothing is credited before the answer";
    EXPECT_TRUE(capture_.Contains("TapJoy bridge> OnEarnedCurrency: 40"));

    // Answered out of order and with different results: 40 alone in rewarded_ shows that each
    // answer is tied to the amount of its own claim, not to the latest one.
    verifier_.Answer(1, false);
    verifier_.Answer(0, true);
    EXPECT_EQ(rewarded_, std::vector<std::int32_t>{40});
    EXPECT_TRUE(capture_.Contains("was not confirmed", LogLevel::Warning));

    // An answer after the bridge is gone credits nothing and touches nothing.
    sdk_.Call([](ITapJoyListener& l) { l.OnEarnedCurrency("gems", 3); });
    bridge_.reset();
    // The verifier still holds the third claim's callback, which has outlived the bridge, so the
    // callback has to find out that the bridge is gone before using it.
    verifier_.Answer(2, true);
    EXPECT_EQ(rewarded_, std::vector<std::int32_t>{40});
}

TEST_F(TapJoySdkBridgeTest, EarnedAmountsOutOfBoundsAreNeitherClaimedNorCredited) {
    Connect();
    // Zero, a negative, one above the bound and both ends of the 32-bit range. The capture is
    // cleared for each, so every amount has to log its own error.
    for (const std::int32_t amount : {0, -5, 100001, INT32_MAX, INT32_MIN}) {
        capture_.Clear();
        sdk_.Call([amount](ITapJoyListener& l) { l.OnEarnedCurrency("gems", amount); });
        EXPECT_TRUE(capture_.Contains("not credited", LogLevel::Error)) << amount;
    }
    // The amounts are refused before the verifier is asked, so no later answer could credit them.
    EXPECT_TRUE(verifier_.claims.empty());
    EXPECT_TRUE(rewarded_.empty());

    sdk_.Call([](ITapJoyListener& l) { l.OnEarnedCurrency("gems", 100000); });
    EXPECT_EQ(verifier_.claims.size(), 1u) << "the bound itself is a real amount";
}

}  // namespace
}  // namespace tobrins::ads
