/*
 * Follows a reward from the provider's callback to the gems paid, for the Tapjoy side and for the
 * survey side. Tapjoy rewards arrive as whole gems and are given, recorded and emitted before
 * their popup closes. Survey payouts arrive as text, pass through a verifier, are turned into gems
 * by a factor, and may bring an extra that is paid after the base. The fixtures record each effect
 * in plain lists and hold popups, payments and verdicts open, so a test can check the state
 * between two steps.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/BitLabsOfferwallService.h"
#include "ads/BitLabsSdkBridge.h"
#include "ads/IOfferwallRewardVerifier.h"
#include "ads/OfferwallPlayerService.h"
#include "ads/support/AdsClockFixture.h"
#include "ads/support/OfferwallFakes.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/task/TaskCompletionSource.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::ads {
namespace {

using test_support::OfferwallLogCapture;

// The Tapjoy side: what opening the wall does, and what each verified reward pays.
class OfferwallPlayerFixture : public test_support::AdsClockFixture {
protected:
    OfferwallPlayerFixture() {
        // The members are complete before this body runs, so the service can already use its
        // sources here.
        service.Initialize();
        service.OfferwallRewarded().Subscribe([this](std::int32_t gems) { emitted.push_back(gems); });
    }
    ~OfferwallPlayerFixture() override { service.Dispose(); }

    // Counts the rewards in the player's record, which a test checks separately from the gems
    // given.
    int Registered() const {
        return static_cast<int>(statistics.ReadOnly().OfferwallRewardHistory.Data.size());
    }

    test_support::FakeOfferwallTapJoy sdk;
    userdata::DetachedUserDataProxy<userdata::StatisticsData> statistics;
    bool online = true;
    std::vector<std::string> popups;
    std::vector<std::int32_t> given;
    std::vector<std::int32_t> emitted;
    std::vector<platform::task::TaskCompletionSource<>> rewardPopups;
    // Declared last because its sources refer to the members above. The reward popup's task stays
    // open until a test completes it, so whatever is checked before that did not wait for the
    // popup.
    OfferwallPlayerService service{OfferwallPlayerService::Sources{
        sdk, statistics, [this] { return online; }, [this] { popups.emplace_back("no internet"); },
        [this](const std::string& description, const std::string& header) {
            popups.push_back(header + " / " + description);
        },
        [this](std::int32_t gems) { given.push_back(gems); },
        [this](std::int32_t gems) {
            popups.push_back("reward " + std::to_string(gems));
            rewardPopups.emplace_back();
            return rewardPopups.back().Task();
        }}};
};

TEST_F(OfferwallPlayerFixture, OpeningTheWallNeedsTheInternetAndReadyContent) {
    // The content is not ready at this point either, yet only the internet popup appears: the
    // connection is checked first.
    online = false;
    service.ShowOfferwall();
    online = true;
    service.ShowOfferwall();
    sdk.ready.SetValue(true);
    service.ShowOfferwall();
    EXPECT_EQ(popups,
              (std::vector<std::string>{"no internet",
                                        "Offerwall_CantBeShown_Header / Offerwall_CantBeShown_Description"}));
    EXPECT_EQ(sdk.shows, 1);
}

TEST_F(OfferwallPlayerFixture, AVerifiedRewardPaysRegistersAndPresentsItsGems) {
    // Both popups are still open during the checks below, so the second reward did not wait for
    // the first.
    sdk.rewarded.OnNext(25);
    sdk.rewarded.OnNext(7);
    EXPECT_EQ(given, (std::vector<std::int32_t>{25, 7})) << "two rewards run side by side";
    EXPECT_EQ(emitted, (std::vector<std::int32_t>{25, 7}));
    EXPECT_EQ(Registered(), 2);
    EXPECT_EQ(popups, (std::vector<std::string>{"reward 25", "reward 7"}));
    // Closed in reverse order; each reward waits for its own popup only.
    rewardPopups[1].TrySetResult();
    rewardPopups[0].TrySetResult();
}

TEST_F(OfferwallPlayerFixture, AnAmountOutsideTheBoundPaysNothingAndIsReportedOnce) {
    for (const std::int32_t gems : {0, -5, 100001, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(gems);
        // A new capture for each amount, so the counts cover a single report.
        OfferwallLogCapture logs;
        sdk.rewarded.OnNext(gems);
        EXPECT_EQ(logs.Count("Offerwall reward error."), 1);
        EXPECT_EQ(logs.Count(std::to_string(gems)), 1) << "the amount goes with the report";
    }
    EXPECT_TRUE(given.empty());
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(Registered(), 0);
    EXPECT_TRUE(popups.empty());
}

TEST_F(OfferwallPlayerFixture, APopupThatFailsLeavesThePaymentInPlace) {
    OfferwallLogCapture logs;
    sdk.rewarded.OnNext(3);
    ASSERT_EQ(rewardPopups.size(), 1u);
    // By now the gems are given and recorded, so the failure adds a log entry and takes nothing
    // back.
    rewardPopups[0].TrySetException(std::make_exception_ptr(std::runtime_error("popup broke")));
    EXPECT_EQ(given, std::vector<std::int32_t>{3});
    EXPECT_EQ(Registered(), 1);
    EXPECT_EQ(logs.Count("Offerwall reward error."), 1);
}

struct GemsCase {
    float payout;
    std::int32_t factor;
    // The share added on top of the base. Empty, zero, negative and NaN values add nothing and
    // leave the base payable.
    std::optional<float> extra;
    // Base and extra as separate amounts; empty when the payout is refused as a whole.
    std::optional<BitLabsOfferwallService::Gems> gems;
};

TEST(BitLabsOfferwallGemsTest, APayoutIsRoundedUpAtItsFactorsAndRefusedWhenNoBoundedAmount) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    using Gems = BitLabsOfferwallService::Gems;
    // 0.35 at factor 10 is 3.5 and is rounded up to 4, and an extra of 0.5 adds 2. A factor of 0
    // gives the same as a factor of 1: 0.35 rounded up to 1.
    const std::vector<GemsCase> cases = {
        {0.35f, 0, std::nullopt, Gems{1, 0}},
        {0.35f, 1, std::nullopt, Gems{1, 0}},
        {0.35f, 10, std::nullopt, Gems{4, 0}},
        {0.35f, 10, 0.5f, Gems{4, 2}},
        {0.35f, 10, 0.0f, Gems{4, 0}},
        {0.35f, 10, -2.0f, Gems{4, 0}},
        {0.35f, 10, nan, Gems{4, 0}},
        {0.0f, 10, std::nullopt, std::nullopt},
        {-1.0f, 10, std::nullopt, std::nullopt},
        {nan, 10, std::nullopt, std::nullopt},
        {inf, 10, std::nullopt, std::nullopt},
        {100001.0f, 10, std::nullopt, std::nullopt},
        {100000.0f, 20000, std::nullopt, Gems{2000000000, 0}},
        {100000.0f, 30000, std::nullopt, std::nullopt},
        {100000.0f, std::numeric_limits<std::int32_t>::max(), std::nullopt, std::nullopt},
        {1.0f, 1000, 1.0e30f, std::nullopt},
        {100000.0f, 20000, 0.1f, std::nullopt},
    };
    for (const GemsCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.payout << " x" << c.factor << " extra " << c.extra.value_or(-99.0f));
        OfferwallLogCapture logs;
        // 100000 at factor 20000 is 2000000000, which fits a 32-bit integer; factor 30000 gives
        // 3000000000 and is refused. In the last row the base fits, but an extra of 0.1 adds
        // 200000000, and the sum passes 2147483647, so base and extra are refused together.
        EXPECT_EQ(BitLabsOfferwallService::GemsOf(c.payout, c.factor, c.extra), c.gems);
        EXPECT_EQ(logs.Count("BitLabsOfferwallService> "), c.gems.has_value() ? 0 : 1);
    }
}

// The survey side over the real bridge: only what the verifier confirms reaches the service.
class BitLabsOfferwallFixture : public test_support::AdsClockFixture {
protected:
    // Keeps the callbacks instead of answering, so a test decides when, and in which order, claims
    // are confirmed or refused.
    class HeldVerifier final : public IOfferwallRewardVerifier {
    public:
        void Verify(const OfferwallRewardClaim&, std::function<void(bool)> done) override {
            pending.push_back(std::move(done));
        }
        std::vector<std::function<void(bool)>> pending;
    };

    BitLabsOfferwallFixture() {
        // Keyed by the name of the offer type. The fixture starts with Bonus50Percent, so an extra
        // of 0.5 applies unless a test changes the type.
        extras.insert_or_assign("Bonus50Percent", 0.5f);
        extras.insert_or_assign("Basic", 0.0f);
        service.Initialize();
        service.OnRewarded().Subscribe(
            [this](const std::pair<float, std::int32_t>& reward) { rewarded.push_back(reward); });
        service.OnOfferwallShown().Subscribe([this](const platform::reactive::Unit&) { ++shown; });
    }
    ~BitLabsOfferwallFixture() override { service.Dispose(); }

    int Registered() const {
        return static_cast<int>(statistics.ReadOnly().OfferwallRewardHistory.Data.size());
    }

    HeldVerifier verifier;
    BitLabsSdkBridge bridge{verifier};
    userdata::DetachedUserDataProxy<userdata::StatisticsData> statistics;
    bool online = true;
    int noInternet = 0;
    int shown = 0;
    std::int32_t factor = 10;
    ExtraRewardConfig extras;
    platform::reactive::ReactiveProperty<OfferwallType> type{OfferwallType::Bonus50Percent};
    std::vector<std::int32_t> paid;
    std::vector<platform::task::TaskCompletionSource<>> payments;
    std::vector<std::pair<float, std::int32_t>> rewarded;
    // Each payment stays open until a test completes it, which makes the pause between base and
    // extra visible.
    BitLabsOfferwallService service{BitLabsOfferwallService::Sources{
        bridge, statistics, [this] { return online; }, [this] { ++noInternet; }, [this] { return factor; },
        [this]() -> const ExtraRewardConfig& { return extras; }, type,
        [this](std::int32_t gems) {
            paid.push_back(gems);
            payments.emplace_back();
            return payments.back().Task();
        }}};
};

TEST_F(BitLabsOfferwallFixture, OnlyAConfirmedPayoutIsPaidWithItsExtraAfterTheBase) {
    bridge.RewardCallback("0.35");
    // The same amount again is a claim of its own and is not dropped as a duplicate.
    bridge.RewardCallback("0.35");
    ASSERT_EQ(verifier.pending.size(), 2u);
    EXPECT_TRUE(paid.empty()) << "a callback alone pays nothing";
    // The later claim is answered first; its refusal leaves the earlier one waiting.
    verifier.pending[1](false);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(Registered(), 0);

    verifier.pending[0](true);
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_FLOAT_EQ(rewarded[0].first, 0.35f);
    // The event carries base and extra together, 4 + 2, although the extra has not been paid yet.
    EXPECT_EQ(rewarded[0].second, 6);
    EXPECT_EQ(paid, std::vector<std::int32_t>{4}) << "the extra waits for the base's popup";
    // A claim is recorded once, even when it is paid in two parts.
    EXPECT_EQ(Registered(), 1);
    payments[0].TrySetResult();
    EXPECT_EQ(paid, (std::vector<std::int32_t>{4, 2}));
    payments[1].TrySetResult();
}

TEST_F(BitLabsOfferwallFixture, WithoutAnExtraOnlyTheBaseIsPaid) {
    type.SetValue(OfferwallType::Basic);
    bridge.RewardCallback("2");
    verifier.pending.at(0)(true);
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0].second, 20);
    // Completing the base is the step that would release an extra. The share for Basic is 0, so
    // nothing follows the 20 gems, which are 2 at factor 10.
    payments.at(0).TrySetResult();
    EXPECT_EQ(paid, std::vector<std::int32_t>{20});
}

TEST_F(BitLabsOfferwallFixture, APayoutFromAnotherBridgeOutsideTheBoundIsIgnored) {
    // A bridge of another platform may hand anything over; the service judges it again.
    test_support::FakeOfferwallBitLabs loose;
    // Shares the fixture's record and paid list but listens to another bridge, so the amounts
    // reach it without text parsing and without the verifier.
    BitLabsOfferwallService other{
        BitLabsOfferwallService::Sources{loose, statistics, [] { return true; }, [] {}, [] { return 10; },
                                         [this]() -> const ExtraRewardConfig& { return extras; }, type,
                                         [this](std::int32_t gems) {
                                             paid.push_back(gems);
                                             return platform::task::Task<>::FromResult();
                                         }}};
    other.Initialize();
    // The last amount is finite and positive but far above the bound of 100000, so it tests the
    // upper limit apart from infinity.
    for (const float payout : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity(), 1.0e9f}) {
        loose.rewarded.OnNext(payout);
    }
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(Registered(), 0);
    other.Dispose();
}

TEST_F(BitLabsOfferwallFixture, OpeningTheSurveyWallNeedsTheInternet) {
    online = false;
    service.Show();
    EXPECT_EQ(noInternet, 1);
    EXPECT_EQ(shown, 0);
    online = true;
    // Nothing in this test signals that content is ready; being online is enough for the survey
    // wall to open.
    service.Show();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(service.IsReady());
}

}  // namespace
}  // namespace tobrins::ads
