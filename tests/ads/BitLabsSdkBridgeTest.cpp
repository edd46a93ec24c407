/*
 * Checks how BitLabsSdkBridge turns the payout text of a reward callback into a credited amount,
 * with a verifier deciding in between. RewardCallback parses the text and hands a claim to the
 * verifier, and the amount reaches the rewarded stream only after a positive answer. The tests
 * hold the answers back to control their order and timing, and read refusals from the captured
 * log.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/BitLabsSdkBridge.h"
#include "ads/IOfferwallRewardVerifier.h"
#include "ads/UnconfirmedOfferwallRewards.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::ads {
namespace {

// Holds each claim until the test answers it, as a server would later.
class BitLabsTestVerifier final : public IOfferwallRewardVerifier {
public:
    // Both vectors grow together, so one index names a claim and its answer.
    void Verify(const OfferwallRewardClaim& claim, std::function<void(bool)> done) override {
        claims.push_back(claim);
        pending.push_back(std::move(done));
    }
    // The checked access throws if the claim was never made.
    void Answer(std::size_t index, bool confirmed) { pending.at(index)(confirmed); }

    std::vector<OfferwallRewardClaim> claims;
    std::vector<std::function<void(bool)>> pending;
};

class BitLabsSdkBridgeTest : public ::testing::Test {
protected:
    BitLabsSdkBridgeTest() {
        subscription_ =
            bridge_->OnRewardedStream().Subscribe([this](float amount) { credited_.push_back(amount); });
    }

    platform::log::ScopedLogCapture capture_;
    BitLabsTestVerifier verifier_;
    // Held by pointer so that a test can destroy the bridge while verifier_ still holds its
    // callback.
    std::unique_ptr<BitLabsSdkBridge> bridge_ = std::make_unique<BitLabsSdkBridge>(verifier_);
    std::vector<float> credited_;
    platform::reactive::Disposable subscription_;
};

TEST_F(BitLabsSdkBridgeTest, ARewardIsCreditedOnlyOnceItsClaimIsConfirmed) {
    bridge_->RewardCallback("12.5");
    bridge_->RewardCallback("3");
    ASSERT_EQ(verifier_.claims.size(), 2u);
    EXPECT_EQ(verifier_.claims[0].Offerwall, "BitLabs");
    EXPECT_FLOAT_EQ(verifier_.claims[0].Amount, 12.5f);
    EXPECT_TRUE(credited_.empty()) << "nothing is credited before the answer";

    // The answers come in reverse order with the second claim refused, so a credit of 12.5 alone
    // shows that each answer belongs to its own claim.
    verifier_.Answer(1, false);
    verifier_.Answer(0, true);
    EXPECT_EQ(credited_, std::vector<float>{12.5f});
    EXPECT_TRUE(capture_.Contains("was not confirmed", platform::log::LogLevel::Warning));
}

TEST_F(BitLabsSdkBridgeTest, PayoutsThatAreNoBoundedAmountAreNeitherClaimedNorCredited) {
    struct Case {
        const char* payout;
        const char* logged;
    };
    // Zero and negative numbers parse but give no reward. The text nan is reported as a parse
    // error just like a word, and 1e30 is a number but lies beyond the accepted range.
    const Case cases[] = {
        {"0", "BitLabs SDK Bridge> No reward given. Amount: 0"},
        {"-2", "BitLabs SDK Bridge> No reward given. Amount: -2"},
        {"lots", "BitLabs SDK Bridge> Error parsing payout: lots"},
        {"nan", "BitLabs SDK Bridge> Error parsing payout: nan"},
        {"1e30", "BitLabs SDK Bridge> Payout out of bounds"},
    };
    for (const Case& c : cases) {
        // Cleared for each payout, so a line logged for an earlier one cannot satisfy the check.
        capture_.Clear();
        bridge_->RewardCallback(c.payout);
        EXPECT_TRUE(capture_.Contains(c.logged)) << c.payout;
    }
    EXPECT_TRUE(verifier_.claims.empty());
    EXPECT_TRUE(credited_.empty());
}

TEST_F(BitLabsSdkBridgeTest, AConfirmationThatArrivesAfterTheBridgeIsGoneCreditsNothing) {
    bridge_->RewardCallback("5");
    subscription_.Dispose();
    bridge_.reset();
    // The verifier still holds the callback, which now runs after its bridge was destroyed and has
    // to cope with that by itself.
    verifier_.Answer(0, true);
    EXPECT_TRUE(credited_.empty());
}

TEST_F(BitLabsSdkBridgeTest, WithoutTheSdkTheWallSaysOnceItIsAbsentAndTheUserIdIsNeverLogged) {
    bridge_->Initialize(918273);
    bridge_->TryShow();
    bridge_->TryShow();
    bridge_->RewardCallback("2");
    // Counted over the whole log, so the two TryShow calls together may add just one notice.
    std::size_t notices = 0;
    for (const auto& message : capture_.Messages()) {
        EXPECT_EQ(message.text.find("918273"), std::string::npos) << message.text;
        notices += message.text.find("not available") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(notices, 1u);
}

TEST(UnconfirmedOfferwallRewardsTest, RefusesEveryClaim) {
    platform::log::ScopedLogCapture capture;
    UnconfirmedOfferwallRewards verifier;
    BitLabsSdkBridge bridge(verifier);
    std::vector<float> credited;
    auto subscription =
        bridge.OnRewardedStream().Subscribe([&](float amount) { credited.push_back(amount); });
    // The payout 7 is a valid amount, so it is the verifier that refuses it.
    bridge.RewardCallback("7");
    EXPECT_TRUE(credited.empty());
    EXPECT_TRUE(capture.Contains("not credited", platform::log::LogLevel::Warning));
}

}  // namespace
}  // namespace tobrins::ads
