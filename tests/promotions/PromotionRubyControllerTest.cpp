/*
 * Plays a ruby pass from activation through level progress, claims and purchase to its end, with
 * clock, level and payouts under the test's control. The harness builds the controller on first
 * use, so a test sets its rows, contents and level beforehand. Subjects then push triggers, ticks
 * and new levels in, and callbacks and subscriptions note what comes out. The pass itself lives in
 * an in-memory record, where each reward has a track, free or premium, and a state that levels and
 * claims change.
 */
#include "promotions/PromotionRubyController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "promotions/PromotionControllerTestSupport.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/RubyPromotionSaveProgressService.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::promotions {
namespace {

using common::PromotionTriggerType;
using platform::log::LogLevel;
using platform::reactive::Unit;
using RewardState = RubyPromotionRewardState;

constexpr std::int64_t RubyNow = 1'780'000'000;

RubyPromotionLevelRewardConfig RubyReward(bool premium, config::UniversalRewardType type,
                                          std::string amount) {
    RubyPromotionLevelRewardConfig reward;
    reward.IsPremium = premium;
    reward.Reward.RewardType = type;
    reward.Reward.Amount = std::move(amount);
    return reward;
}

// A ruby pass controller over an in-memory record on a fixed clock; the pass "ruby_pass" offers
// keys 0, 1 and 2 (content "ruby_pass_content"), each with a free gem and a premium chest reward.
class RubyHarness {
public:
    RubyHarness() {
        // Reads now_ at each call, so a test moves time by assigning it.
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        AddPass("ruby_pass");
        RubyPromotionContentItemConfig item;
        // The test of the start expects exactly this id as the offer id, in the record and in the
        // started purchase.
        item.AndroidId = "com.tobrins.ruby_pass";
        item.BonusText = "x3";
        // A key opens when the current level reaches it, so level 1 opens keys 0 and 1. The free
        // amounts are 10, 11 and 12, so a payout of the gem track shows which key it came from.
        for (const std::int32_t key : {0, 1, 2}) {
            item.LevelRewards[key] = {
                RubyReward(false, config::UniversalRewardType::Gem, std::to_string(10 + key)),
                RubyReward(true, config::UniversalRewardType::Chest, "1")};
        }
        configs_.RubyPromotionContentConfig.insert_or_assign("ruby_pass_content", item);
    }
    RubyHarness(const RubyHarness&) = delete;
    RubyHarness& operator=(const RubyHarness&) = delete;
    virtual ~RubyHarness() {
        // The save service was given a reference to the controller, so it has to go first. The
        // clock is cleared last because it points into this harness.
        saveProgress_.reset();
        controller_.reset();
        common::ServerTime::SetCurrentUtcSource({});
    }

    // Its content is the promotion id + "_content".
    PromotionParametersConfig& AddPass(const std::string& id) {
        // Tests call this again with "ruby_pass" to get at the row and set its timer or end level.
        // That has to happen before the controller is built.
        auto& row = builder_.Add(id, PriceType::Real, PromotionTriggerType::Level);
        row.Type = PromotionType::RubyPromotion;
        return row;
    }

    PromotionRubyController& Controller() {
        // The first call applies the rows and wires everything; later calls just return the same
        // controller. A test that changes configs must do so before the first Fire, Tick,
        // ShowLevel, Buy or ClaimAll.
        if (!controller_) {
            builder_.Apply();
            PromotionRubyController::Sources sources;
            sources.RegistrationAndLevelTriggers = registrationTriggers_.AsObservable();
            sources.Triggers = triggers_.AsObservable();
            sources.SecondPassed = seconds_.AsObservable();
            sources.NewLevelShowed = newLevel_.AsObservable();
            sources.ShopWindowOpened = shopOpened_.AsObservable();
            sources.CloseRubyPopups = [this] { ++popupsClosed_; };
            sources.AwaitAllPopupsClose = [] { return platform::task::Task<>::FromResult(); };
            sources.CurrentLevel = [this] { return level_; };
            sources.GiveReward = [this](config::ContentConfig reward, bool showPopup, std::string source) {
                // A reward without an amount is noted as an empty text and does not throw.
                paid_.push_back({reward.Amount.value_or(std::string()), showPopup});
                // This check runs inside the callback, so every payout in every test is held to
                // this source name.
                EXPECT_EQ(source, "LevelProgressReward");
                // With payment_ set the payout stays open until the test completes it; otherwise
                // it is finished at once.
                return payment_.has_value() ? payment_->Task() : platform::task::Task<>::FromResult();
            };
            sources.StartPurchase = [this](const std::string& id, const std::string& content,
                                           const std::string& offer) {
                purchases_.push_back(id + "|" + content + "|" + offer);
            };
            controller_ = std::make_unique<PromotionRubyController>(
                [](const std::vector<std::string>&) { return false; }, configs_, data_, segmentation_,
                std::move(sources));
            // The recording subscriptions are in place before Initialize, so what the controller
            // announces during it is noted as well.
            controller_->PromotionActivated().Subscribe(
                [this](const std::pair<std::string, std::string>& ids) { activated_.push_back(ids.first); });
            controller_->PromotionClosed().Subscribe([this] { ++closed_; });
            controller_->ContentClaimed().Subscribe(
                [this](const std::pair<RubyPromotionLevelRewardData, std::int32_t>& claimed) {
                    claimed_.push_back(claimed.second);
                });
            saveProgress_ =
                std::make_unique<RubyPromotionSaveProgressService>([this] { ++savePoints_; }, *controller_);
            saveProgress_->Initialize();
            controller_->Initialize();
        }
        return *controller_;
    }

    void Fire() {
        // The controller must exist before the subject fires, since a subject does not repeat a
        // value for those who subscribe later.
        Controller();
        triggers_.OnNext(test_support::Pair(PromotionTriggerType::Level));
    }
    void Tick() {
        Controller();
        seconds_.OnNext();
    }
    void ShowLevel(std::int32_t level) {
        // The event carries no level. The controller asks for it through CurrentLevel, so the new
        // value has to be in place first.
        level_ = level;
        Controller();
        newLevel_.OnNext();
    }
    bool Buy() {
        // Takes both ids from the record, so the purchase fits whichever pass was started last.
        return Controller().HandlePurchase(data_.ReadOnly().PromotionId, data_.ReadOnly().ContentId);
    }
    void ClaimAll() {
        // Three keys with two tracks make six claims. The tasks are dropped, which works because
        // payouts finish at once while payment_ is empty.
        for (const std::int32_t key : {0, 1, 2}) {
            Controller().TryClaimContent(key, false).Forget();
            Controller().TryClaimContent(key, true).Forget();
        }
    }

    // Key -> the states of its rewards, free first.
    std::vector<std::vector<RewardState>> States() const {
        std::vector<std::vector<RewardState>> states;
        // Rows come in key order. Row number and key agree because the pass has the keys 0, 1 and
        // 2 without a gap.
        for (const auto& [key, rewards] : data_.ReadOnly().LevelRewards) {
            auto& row = states.emplace_back();
            for (const RubyPromotionLevelRewardData& reward : rewards) {
                row.push_back(reward.State);
            }
        }
        return states;
    }

    std::int64_t now_ = RubyNow;
    std::int32_t level_ = 0;
    PromotionModeConfigs configs_;
    test_support::ConfigBuilder builder_{configs_};
    userdata::DetachedUserDataProxy<RubyPromotionData> data_;
    userdata::DetachedUserDataProxy<PromotionSegmentationData> segmentationData_;
    // Built from the two members before it, so it must stay declared after them. Its criteria
    // check answers yes to everything.
    PromotionSegmentationController segmentation_{segmentationData_, configs_,
                                                  [](const CriteriaArray&) { return true; }};
    platform::reactive::Subject<RegistrationTriggerPair> registrationTriggers_;
    platform::reactive::Subject<PromotionTriggerPair> triggers_;
    platform::reactive::Subject<Unit> seconds_;
    platform::reactive::Subject<Unit> newLevel_;
    platform::reactive::Subject<Unit> shopOpened_;
    std::optional<platform::task::TaskCompletionSource<>> payment_;

    std::vector<std::string> activated_;
    std::int32_t closed_ = 0;
    std::int32_t popupsClosed_ = 0;
    std::int32_t savePoints_ = 0;
    std::vector<std::int32_t> claimed_;
    std::vector<std::pair<std::string, bool>> paid_;
    std::vector<std::string> purchases_;
    // Captures for the whole life of the harness, so a Contains check also sees messages from
    // earlier steps of the same test.
    platform::log::ScopedLogCapture log_;

private:
    // Private, so tests have to go through Controller() and cannot meet a null pointer. The order
    // of the two members matters as well: the service, declared second, is destroyed first.
    std::unique_ptr<PromotionRubyController> controller_;
    std::unique_ptr<RubyPromotionSaveProgressService> saveProgress_;
};

class PromotionRubyControllerTest : public ::testing::Test, public RubyHarness {};

constexpr auto L = RewardState::LevelLocked;
constexpr auto U = RewardState::LevelUnlocked;

TEST_F(PromotionRubyControllerTest, StartsWithTheKeysReachedUnlockedAndUnlocksBothTracksOnNewLevels) {
    // Set before Fire, so the pass starts with keys 0 and 1 reached and key 2 locked.
    level_ = 1;
    Fire();
    const RubyPromotionData& data = data_.ReadOnly();
    EXPECT_TRUE(data.IsActive);
    EXPECT_EQ(activated_, std::vector<std::string>{"ruby_pass"});
    EXPECT_EQ(data.OfferId(), "com.tobrins.ruby_pass");
    EXPECT_EQ(data.BonusAmount, "x3");
    // Unlocking depends on the level alone: the premium reward of a reached key opens together
    // with the free one, although nothing has been bought.
    EXPECT_EQ(States(), (std::vector<std::vector<RewardState>>{{U, U}, {U, U}, {L, L}}));
    EXPECT_TRUE(Controller().HasClaimableContent());

    ShowLevel(2);
    EXPECT_EQ(States()[2], (std::vector<RewardState>{U, U}));

    // While it runs, another fitting pass is ignored.
    AddPass("ruby_pass_2");
    Fire();
    EXPECT_EQ(activated_.size(), 1U);
    EXPECT_EQ(data_.ReadOnly().PromotionId, "ruby_pass");

    // The purchase names the pass in the record, with its own content and offer id.
    Controller().TryBuy();
    EXPECT_EQ(purchases_, std::vector<std::string>{"ruby_pass|ruby_pass_content|com.tobrins.ruby_pass"});
}

TEST_F(PromotionRubyControllerTest, ClaimsPayTheFirstRewardOfATrackOnceWithThePopupOnlyForNonInstantKinds) {
    level_ = 0;
    Fire();
    // Changes the record directly. Key 0 then holds a free 10, a premium chest and a free 99.
    auto& rewards = data_.ReadWrite().LevelRewards[0];
    // A second free reward on key 0 is never paid.
    rewards.push_back({false, RubyReward(false, config::UniversalRewardType::Gem, "99").Reward, U});

    // A claim looks at the first reward of the track only. The second call finds that one claimed
    // and stops there, and does not go on to the 99.
    Controller().TryClaimContent(0, false).Forget();
    Controller().TryClaimContent(0, false).Forget();
    // The false says that a gem is paid without a popup.
    EXPECT_EQ(paid_, (std::vector<std::pair<std::string, bool>>{{"10", false}}));
    EXPECT_TRUE(log_.Contains("Can't claim content for level: 0, is premium: false, state: Claimed"));
    // The refused second claim announces nothing, so key 0 appears once.
    EXPECT_EQ(claimed_, std::vector<std::int32_t>{0});

    // Locked and missing keys.
    Controller().TryClaimContent(1, false).Forget();
    // The level is 0, so key 1 exists but has not been reached.
    EXPECT_TRUE(log_.Contains("Can't claim content for level: 1, is premium: false, state: LevelLocked"));
    Controller().TryClaimContent(9, false).Forget();
    // The pass ends at key 2. A key that does not exist is logged as an error.
    EXPECT_TRUE(log_.Contains("PromotionRubyController> No content for level: 9", LogLevel::Error));

    // A chest shows its popup.
    Controller().TryClaimContent(0, true).Forget();
    ASSERT_EQ(paid_.size(), 2U);
    EXPECT_TRUE(paid_[1].second);
}

TEST_F(PromotionRubyControllerTest, ASecondClaimWhileOneIsPaidIsIgnored) {
    level_ = 2;
    Fire();
    // Has to be set before the claim, as the payout callback looks at it when called.
    payment_.emplace();
    auto first = Controller().TryClaimContent(0, false);
    // At level 2 key 1 is open, so the unfinished payout is the only thing that holds this claim
    // back.
    Controller().TryClaimContent(1, false).Forget();
    EXPECT_EQ(paid_.size(), 1U);
    payment_->TrySetResult();
    EXPECT_TRUE(first.IsCompleted());
    // Later payouts finish at once again.
    payment_.reset();
    // The same claim now goes through, so the ignored attempt left the reward unlocked.
    Controller().TryClaimContent(1, false).Forget();
    EXPECT_EQ(paid_.size(), 2U);
}

TEST_F(PromotionRubyControllerTest, BuyingLateUnlocksEveryReachedPremiumAndSavesTheProfile) {
    Fire();
    // Changes the level without sending a new-level event, so keys 1 and 2 are still locked at
    // this point. The purchase itself has to read the level and catch up. Level 5 lies beyond the
    // last key and opens all three, on both tracks.
    level_ = 5;
    ASSERT_TRUE(Buy());
    EXPECT_TRUE(data_.ReadOnly().IsPurchased);
    EXPECT_EQ(States(), (std::vector<std::vector<RewardState>>{{U, U}, {U, U}, {U, U}}));
    EXPECT_EQ(savePoints_, 1);

    // A premium-only row is claimable once bought.
    for (const std::int32_t key : {0, 1, 2}) {
        // Uses up the free track, so that only premium rewards can make the last check true.
        Controller().TryClaimContent(key, false).Forget();
    }
    EXPECT_TRUE(Controller().HasClaimableContent());
}

TEST_F(PromotionRubyControllerTest, APurchaseOfAnotherPassIsNotTaken) {
    // The same ids would fit once the pass has started. Before that the record holds no pass to
    // match.
    EXPECT_FALSE(Controller().HandlePurchase("ruby_pass", "ruby_pass_content")) << "no pass ever ran";
    Fire();
    // Both ids have to match: this call has a wrong promotion, the next one a wrong content.
    EXPECT_FALSE(Controller().HandlePurchase("ruby_pass_old", "ruby_pass_content"));
    EXPECT_FALSE(Controller().HandlePurchase("ruby_pass", "other_content"));
    EXPECT_FALSE(data_.ReadOnly().IsPurchased);
    EXPECT_EQ(savePoints_, 0);
}

TEST_F(PromotionRubyControllerTest, EndRules) {
    struct Case {
        const char* name;
        std::int64_t timer;       // seconds; 0: no end time
        std::int32_t endOnLevel;  // 1-based; the end level index is one less
        bool bought;
        std::int32_t levelAtCheck;
        std::int64_t later;  // seconds after the start
        bool activeAfter;
    };
    // The end time counts as passed only after its own second: with a timer of 100 the pass still
    // runs at 100 and is gone at 101. The end level works the other way and counts as soon as it
    // is reached: 4 in the row is level index 3. A bought pass outlasts either end while rewards
    // are left.
    const std::vector<Case> cases = {
        {"unbought, end time passed", 100, 0, false, 0, 101, false},
        {"unbought, end time not passed", 100, 0, false, 0, 100, true},
        {"bought with rewards left, end time passed", 100, 0, true, 0, 101, true},
        {"no end at all", 0, 0, false, 10, 1'000'000, true},
        {"end level index 3 reached", 0, 4, false, 3, 1, false},
        {"end level index 3 not reached", 0, 4, false, 2, 1, true},
        {"end level reached, bought with rewards left", 0, 4, true, 3, 1, true},
        // With an end time the level does not count.
        {"end time and end level", 100, 4, false, 3, 1, true},
    };
    for (const Case& c : cases) {
        // Each case gets its own record, controller and counters. The inner harness takes over the
        // global clock and leaves it without a source when it goes, which does no harm as the
        // fixture's own controller is never built in this test.
        RubyHarness harness;
        auto& row = harness.AddPass("ruby_pass");
        row.TimerDuration = c.timer;
        row.EndOnLevel = c.endOnLevel;
        harness.Fire();
        ASSERT_TRUE(harness.data_.ReadOnly().IsActive) << c.name;
        if (c.bought) {
            ASSERT_TRUE(harness.Buy());
        }
        // Level and time change silently; the tick alone has to notice the end.
        harness.level_ = c.levelAtCheck;
        harness.now_ = RubyNow + c.later;
        harness.Tick();
        EXPECT_EQ(harness.data_.ReadOnly().IsActive, c.activeAfter) << c.name;
        // A close is announced once, or not at all if the pass goes on.
        EXPECT_EQ(harness.closed_, c.activeAfter ? 0 : 1) << c.name;
    }
}

TEST_F(PromotionRubyControllerTest, ABoughtPassEndsAtItsLastClaimAndASecondPassStartsAfresh) {
    auto& row = AddPass("ruby_pass");
    row.TimerDuration = 10;
    level_ = 2;
    Fire();
    ASSERT_TRUE(Buy());
    // Sets the viewed and intro flags, so that the checks on the second pass can show them
    // cleared.
    Controller().SetViewed();
    Controller().CompleteIntroTutorial();
    // Far past the end at 10 seconds, so the unclaimed rewards are what keeps the pass alive.
    now_ += 100;
    Tick();
    ASSERT_TRUE(data_.ReadOnly().IsActive) << "rewards are left";

    ClaimAll();
    EXPECT_EQ(paid_.size(), 6U);
    // The last of the six claims ends the pass by itself, with no tick in between.
    EXPECT_FALSE(data_.ReadOnly().IsActive);
    EXPECT_EQ(closed_, 1);

    // The next pass is unbought, unviewed and shows its intro again.
    level_ = 0;
    // Starting again replaces all of the record's progress. The claimed states are gone, and at
    // level 0 only key 0 is open.
    Fire();
    const RubyPromotionData& data = data_.ReadOnly();
    EXPECT_TRUE(data.IsActive);
    EXPECT_FALSE(data.IsPurchased);
    EXPECT_FALSE(data.HasBeenViewed);
    EXPECT_FALSE(data.InfoShown);
    EXPECT_EQ(States(), (std::vector<std::vector<RewardState>>{{U, U}, {L, L}, {L, L}}));
}

TEST_F(PromotionRubyControllerTest, AnUnboughtPassLosesItsFreeRewardsAtTheEnd) {
    auto& row = AddPass("ruby_pass");
    row.TimerDuration = 10;
    level_ = 2;
    Fire();
    // One second past the end, as the pass still runs in the end second itself.
    now_ += 11;
    Tick();
    EXPECT_FALSE(data_.ReadOnly().IsActive);
    // Ending neither pays nor changes the rewards; they stay unlocked in the record but the pass
    // is over.
    EXPECT_EQ(States()[0], (std::vector<RewardState>{U, U})) << "never paid";
    EXPECT_TRUE(paid_.empty());
}

TEST_F(PromotionRubyControllerTest, ViewedOnceAndTheShopClosesThePopups) {
    Fire();
    std::int32_t viewed = 0;
    Controller().PromotionViewed().Subscribe([&viewed] { ++viewed; });
    Controller().SetViewed();
    // The second call finds the pass viewed already and announces nothing, so the count stays at
    // 1.
    Controller().SetViewed();
    EXPECT_EQ(viewed, 1);
    shopOpened_.OnNext();
    EXPECT_EQ(popupsClosed_, 1);
}

TEST_F(PromotionRubyControllerTest, APassWithoutContentNeverStarts) {
    // Replaces the content before the controller is first built. The entry still exists but has no
    // level rewards, and that is enough to keep the pass from starting.
    configs_.RubyPromotionContentConfig.insert_or_assign("ruby_pass_content",
                                                         RubyPromotionContentItemConfig{});
    Fire();
    EXPECT_FALSE(data_.ReadOnly().IsActive);
    EXPECT_TRUE(activated_.empty());
}

}  // namespace
}  // namespace tobrins::promotions
