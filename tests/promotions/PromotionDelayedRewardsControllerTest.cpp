/*
 * Runs the delayed-rewards offer through its whole life: a trigger writes it to the saved record,
 * a purchase pays the first pack, later packs unlock by local day or by level, and claiming the
 * last one ends it. A harness stands in for the game around the controller: tests push signals
 * through its subjects, move its clock and level, and read back what was paid, announced and
 * saved. The controller is built on first use and can be rebuilt over the same record to imitate a
 * new start. Clock and time zone are global, so one harness at a time can own them.
 */
#include "promotions/PromotionDelayedRewardsController.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/TimeZone.h"
#include "promotions/PromotionControllerTestSupport.h"
#include "promotions/PromotionSegmentationController.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::promotions {
namespace {

using common::PromotionTriggerType;
using platform::log::LogLevel;
using platform::numeric::BigInteger;
using platform::reactive::Unit;
using Requirement = DelayedRewardsPromotionContentRequirementType;
using State = DelayedRewardsPromotionContentState;

// 2026-03-10 00:00:00 UTC.
constexpr std::int64_t DelayedDayStart = 1'773'100'800;

config::ContentConfig DelayedLine(config::UniversalRewardType type, std::string amount, std::string id = {}) {
    config::ContentConfig line;
    line.RewardType = type;
    line.Amount = std::move(amount);
    if (!id.empty()) {
        line.RewardQueryId = std::move(id);
    }
    return line;
}

DelayedRewardsPromotionContentItemsConfig DelayedPack(Requirement type, std::int32_t value,
                                                      std::vector<config::ContentConfig> items,
                                                      PriceType price = PriceType::Real) {
    DelayedRewardsPromotionContentItemsConfig pack;
    pack.RequirementType = type;
    pack.RequirementValue = value;
    pack.PriceType = price;
    pack.AndroidId = "com.tobrins.delayed";
    pack.BonusText = "+50%";
    pack.Items = std::move(items);
    return pack;
}

// A delayed-rewards controller over an in-memory record, on a fixed clock and time zone. Popups
// are open while `popups_` holds an unfinished source; payments wait on `payment_` when it is set.
class DelayedHarness {
public:
    // Installs the global clock and zone, then adds the one offer the tests use. Its 3600 second
    // timer sets the end time, and its Level trigger is the type Fire sends. A second harness
    // takes both globals over and its destructor clears them without restoring the first one's, so
    // finish with the outer harness before creating an inner one.
    DelayedHarness() {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        platform::time::TimeZone::SetCurrent(&zone_);
        auto& row = builder_.Add("delayed_offer", PriceType::Real, PromotionTriggerType::Level);
        row.Type = PromotionType::DelayedRewards;
        row.TimerDuration = 3600;
        row.IconName = "delayed_icon";
    }
    // The clock lambda holds this and the global zone points at zone_, so a copy would leave both
    // tied to the old object.
    DelayedHarness(const DelayedHarness&) = delete;
    DelayedHarness& operator=(const DelayedHarness&) = delete;
    virtual ~DelayedHarness() {
        // The controller goes first, while the clock and zone it works with are still installed.
        controller_.reset();
        platform::time::TimeZone::SetCurrent(nullptr);
        common::ServerTime::SetCurrentUtcSource({});
    }

    void SetPacks(std::vector<DelayedRewardsPromotionContentItemsConfig> packs) {
        configs_.PromotionDelayedRewardsContentConfig.insert_or_assign("delayed_offer_content",
                                                                       std::move(packs));
    }

    // Builds the controller on the first call and returns the same one afterwards. The config rows
    // are applied just at that moment, so a row added or removed later takes effect after Restart.
    // Packs go straight into the shared configs and can still be set while the controller lives,
    // as long as that happens before the trigger.
    PromotionDelayedRewardsController& Controller() {
        if (!controller_) {
            builder_.Apply();
            PromotionDelayedRewardsController::Sources sources;
            sources.RegistrationAndLevelTriggers = registrationTriggers_.AsObservable();
            sources.Triggers = triggers_.AsObservable();
            sources.SecondPassed = seconds_.AsObservable();
            sources.OfflineIncomeShown = offline_.AsObservable();
            sources.NewLevelShowed = newLevel_.AsObservable();
            sources.AwaitAllPopupsClose = [this] {
                // The source is looked up at call time, so a test can fill or reset popups_ after
                // the controller is built. With none set, the wait is already over.
                return popups_.has_value() ? popups_->Task() : platform::task::Task<>::FromResult();
            };
            sources.CurrentLevel = [this] { return level_; };
            sources.EvaluateAmount = [](const std::string& formula) {
                if (formula == "broken") {
                    throw std::runtime_error("no such variable");
                }
                return BigInteger::Parse(formula);
            };
            sources.RollChest = [this](const std::string& chestId) {
                config::ChestRewards rolled;
                // The amount tells which roll produced it: the first chest holds 10 elixirs, the
                // second 20. Paying a fresh roll instead of the saved one would therefore show up
                // in the value as well as in rolls_.
                rolled.Elixirs = BigInteger(++rolls_ * 10);
                return chestId == "unknown" ? std::nullopt : std::optional(rolled);
            };
            sources.GiveRewards = [this](std::vector<PromotionContentData> items, std::string source) {
                // Recorded before the wait, so paid_ counts payments started, including one that
                // stays pending or fails later. A pack without items still adds an empty entry.
                paid_.push_back(std::move(items));
                sources_.push_back(std::move(source));
                return payment_.has_value() ? payment_->Task() : platform::task::Task<>::FromResult();
            };
            sources.StartPurchase = [this](const std::string& id, const std::string& content,
                                           const std::string& product) {
                purchases_.push_back(id + "|" + content + "|" + product);
            };
            controller_ = std::make_unique<PromotionDelayedRewardsController>(
                [](const std::vector<std::string>&) { return false; }, configs_, data_, segmentation_,
                std::move(sources));
            // The listeners are attached before Initialize, because start-up alone may unlock
            // packs or ask for a forced show.
            controller_->PromotionActivated().Subscribe(
                [this](const std::pair<std::string, std::string>& ids) { activated_.push_back(ids.first); });
            controller_->PromotionClosed().Subscribe([this] { ++closed_; });
            controller_->ContentUnlocked().Subscribe([this] { ++unlocked_; });
            controller_->ContentClaimed().Subscribe(
                [this](const PromotionDelayedRewardsContentItemsData& pack) {
                    claimed_.push_back(pack.RequirementValue);
                });
            controller_->PromotionForcedShowRequested().Subscribe([this] { ++forcedShows_; });
            controller_->Initialize();
        }
        return *controller_;
    }

    // A new scene over the same record.
    void Restart() {
        controller_.reset();
        Controller();
    }

    void Fire() {
        // The controller has to exist before the signal goes out: a plain subject does not replay
        // a value to someone who subscribes later.
        Controller();
        triggers_.OnNext(test_support::Pair(PromotionTriggerType::Level));
    }
    void Tick(std::int64_t at) {
        // The time is set first, so a controller built by this very call also starts at the new
        // time.
        now_ = at;
        Controller();
        seconds_.OnNext();
    }
    bool Buy() { return Controller().HandlePurchase("delayed_offer", "delayed_offer_content"); }

    std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& pack : data_.ReadOnly().CurrentContentData) {
            states.push_back(pack.ContentState);
        }
        return states;
    }

    // Noon UTC, which is 15:00 in the default zone, far enough from midnight on both clocks that a
    // short step stays within the day.
    std::int64_t now_ = DelayedDayStart + 12 * 3600;
    // Counted from zero: the value 6 is level number 7, and the Level requirement of a pack is
    // compared with the number.
    std::int32_t level_ = 0;
    platform::time::FixedOffsetTimeZone zone_{std::chrono::hours(3), "UTC+3"};
    PromotionModeConfigs configs_;
    // Holds a reference to configs_, as segmentation_ does below together with its data, so these
    // members must stay declared after what they refer to.
    test_support::ConfigBuilder builder_{configs_};
    userdata::DetachedUserDataProxy<DelayedRewardsPromotionData> data_;
    userdata::DetachedUserDataProxy<PromotionSegmentationData> segmentationData_;
    PromotionSegmentationController segmentation_{segmentationData_, configs_,
                                                  [](const CriteriaArray&) { return true; }};
    platform::reactive::Subject<RegistrationTriggerPair> registrationTriggers_;
    platform::reactive::Subject<PromotionTriggerPair> triggers_;
    platform::reactive::Subject<Unit> seconds_;
    platform::reactive::Subject<Unit> offline_;
    platform::reactive::Subject<Unit> newLevel_;
    std::optional<platform::task::TaskCompletionSource<>> popups_;
    std::optional<platform::task::TaskCompletionSource<>> payment_;

    std::int32_t rolls_ = 0;
    std::vector<std::string> activated_;
    std::int32_t closed_ = 0;
    std::int32_t unlocked_ = 0;
    std::int32_t forcedShows_ = 0;
    // Requirement values in the order the claims were announced, which happens after the payment
    // finishes, unlike the entries of paid_.
    std::vector<std::int32_t> claimed_;
    std::vector<std::vector<PromotionContentData>> paid_;
    std::vector<std::string> sources_;
    std::vector<std::string> purchases_;
    platform::log::ScopedLogCapture log_;

private:
    std::unique_ptr<PromotionDelayedRewardsController> controller_;
};

class PromotionDelayedRewardsControllerTest : public ::testing::Test, public DelayedHarness {
protected:
    void ThreeDayPacks() {
        SetPacks({DelayedPack(Requirement::Days, 1, {DelayedLine(config::UniversalRewardType::Gem, "100")}),
                  DelayedPack(Requirement::Days, 2, {DelayedLine(config::UniversalRewardType::Elixir, "20")}),
                  DelayedPack(Requirement::Days, 3, {DelayedLine(config::UniversalRewardType::Gem, "300")})});
    }
    void LevelPacks() {
        SetPacks(
            {DelayedPack(Requirement::Level, 1, {DelayedLine(config::UniversalRewardType::Gem, "100")}),
             DelayedPack(Requirement::Level, 5, {DelayedLine(config::UniversalRewardType::Elixir, "20")}),
             DelayedPack(Requirement::Level, 10, {DelayedLine(config::UniversalRewardType::Gem, "300")})});
    }
};

TEST_F(PromotionDelayedRewardsControllerTest, ActivatesOnceWithAmountsAndChestsFixedAtActivation) {
    SetPacks({DelayedPack(Requirement::Days, 1,
                          {DelayedLine(config::UniversalRewardType::Gem, "100"),
                           DelayedLine(config::UniversalRewardType::Chest, "1", "wooden_chest")}),
              DelayedPack(Requirement::Days, 2, {DelayedLine(config::UniversalRewardType::Gem, "")})});
    // An unfinished source keeps the popups "open", which separates writing the record from
    // announcing the offer.
    popups_.emplace();
    Fire();

    // Written at once, announced only once the popups are gone.
    const auto& data = data_.ReadOnly();
    EXPECT_TRUE(data.IsActive);
    EXPECT_TRUE(data.ActivePreviously);
    EXPECT_EQ(data.PromotionId, "delayed_offer");
    EXPECT_EQ(data.ContentId, "delayed_offer_content");
    EXPECT_EQ(data.IconName, "delayed_icon");
    EXPECT_EQ(data.StartDate, now_);
    EXPECT_EQ(data.EndPromotionTimestamp, now_ + 3600);
    EXPECT_TRUE(activated_.empty());
    popups_->TrySetResult();
    EXPECT_EQ(activated_, std::vector<std::string>{"delayed_offer"});

    ASSERT_EQ(data.CurrentContentData.size(), 2U);
    EXPECT_EQ(States(), (std::vector<State>{State::Locked, State::Locked}));
    const auto& first = data.CurrentContentData[0].Items;
    EXPECT_EQ(first[0].RewardAmount, BigInteger(100));
    ASSERT_TRUE(first[1].ChestRewards.has_value());
    // The first roll, 1 * 10, already stored in the record although nothing has been bought yet.
    EXPECT_EQ(first[1].ChestRewards->Elixirs, BigInteger(10));
    EXPECT_EQ(data.CurrentContentData[1].Items[0].RewardAmount, BigInteger(0));

    // A later trigger starts nothing, and neither does one after the end.
    Fire();
    // The end time itself counts as over: the offer runs 3600 seconds and closes at a tick exactly
    // that far from the start. The trigger that follows shows that a finished offer does not come
    // back.
    Tick(now_ + 3600);
    EXPECT_FALSE(data_.ReadOnly().IsActive);
    EXPECT_EQ(closed_, 1);
    Fire();
    EXPECT_FALSE(data_.ReadOnly().IsActive);
    EXPECT_EQ(activated_.size(), 1U);

    // The rolled chest is the one paid.
    EXPECT_EQ(rolls_, 1);
}

TEST_F(PromotionDelayedRewardsControllerTest, ContentsThatCannotStartAreIgnored) {
    // No content for the id, then an empty content.
    Fire();
    // A failed attempt must not mark the offer as already run.
    EXPECT_FALSE(data_.ReadOnly().ActivePreviously);
    SetPacks({});
    Fire();
    EXPECT_FALSE(data_.ReadOnly().ActivePreviously);
}

TEST_F(PromotionDelayedRewardsControllerTest, AmountsBeyondSixtyFourBitsSaturateAndBrokenFormulasGiveZero) {
    // A 64-bit integer reaches about 9.2e18, while these amounts are near 1e23 in size. They stop
    // at the largest and the smallest value instead of wrapping, and the formula that throws
    // yields zero without stopping the activation. That makes three errors for three lines.
    SetPacks({DelayedPack(Requirement::Days, 1,
                          {DelayedLine(config::UniversalRewardType::Gem, "99999999999999999999999"),
                           DelayedLine(config::UniversalRewardType::Gem, "-99999999999999999999999"),
                           DelayedLine(config::UniversalRewardType::Gem, "broken")})});
    Fire();
    const auto& items = data_.ReadOnly().CurrentContentData[0].Items;
    EXPECT_EQ(items[0].RewardAmount, BigInteger(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(items[1].RewardAmount, BigInteger(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(items[2].RewardAmount, BigInteger(0));
    EXPECT_EQ(log_.Count(LogLevel::Error), 3U);
}

TEST_F(PromotionDelayedRewardsControllerTest, BuyingNeedsARealFirstPack) {
    SetPacks({DelayedPack(Requirement::Days, 1, {}, PriceType::Gems)});
    Fire();
    Controller().TryBuy();
    EXPECT_TRUE(purchases_.empty());
    EXPECT_TRUE(log_.Contains("Trying to buy a promotion with no real price type", LogLevel::Error));

    // The change is made in the saved record, not in the config, and the next attempt follows it.
    // The price type is thus taken from the pack stored at activation. The request then carries
    // the promotion id, the content id and the product id of that pack.
    data_.ReadWrite().CurrentContentData[0].PriceType = PriceType::Real;
    Controller().TryBuy();
    EXPECT_EQ(purchases_,
              std::vector<std::string>{"delayed_offer|delayed_offer_content|com.tobrins.delayed"});
}

TEST_F(PromotionDelayedRewardsControllerTest, APurchaseOfAnotherOfferIsNotTaken) {
    ThreeDayPacks();
    EXPECT_FALSE(Buy()) << "nothing was ever offered";
    Fire();
    // Both ids have to match the saved offer; one right id out of two is refused, and a refusal
    // leaves the record unbought and pays nothing.
    EXPECT_FALSE(Controller().HandlePurchase("other_offer", "delayed_offer_content"));
    EXPECT_FALSE(Controller().HandlePurchase("delayed_offer", "other_content"));
    EXPECT_FALSE(data_.ReadOnly().IsPurchased);
    EXPECT_TRUE(paid_.empty());

    EXPECT_TRUE(Buy());
    // The same purchase may be delivered more than once. Answering true again confirms it, while
    // the purchased state in the record keeps the pack from being paid twice.
    EXPECT_TRUE(Buy()) << "a second delivery of the one purchase is confirmed";
    EXPECT_EQ(paid_.size(), 1U) << "and not paid again";
}

// Bought at 23:50 local time (UTC+3): the next pack unlocks only at a check after local midnight,
// at the next start or catch-up, never while the game stays open.
TEST_F(PromotionDelayedRewardsControllerTest, DayPacksUnlockByLocalCalendarDay) {
    // The purchase day counts as day 1, so a pack of value 2 needs one local midnight and a pack
    // of value 3 needs two. The purchase itself claims and pays the first pack.
    ThreeDayPacks();
    now_ = DelayedDayStart + 20 * 3600 + 50 * 60;  // 23:50 local
    Fire();
    ASSERT_TRUE(Buy());
    EXPECT_EQ(States(), (std::vector<State>{State::Claimed, State::Locked, State::Locked}));
    EXPECT_EQ(claimed_, std::vector<std::int32_t>{1});
    ASSERT_EQ(paid_.size(), 1U);
    EXPECT_EQ(paid_[0][0].RewardAmount, BigInteger(100));
    EXPECT_EQ(sources_[0], "Delayed rewards promotion");

    // 23:59 local, a catch-up: still the purchase day.
    now_ += 9 * 60;
    offline_.OnNext();
    EXPECT_EQ(States()[1], State::Locked);
    // 00:05 local: the clock alone unlocks nothing...
    Tick(now_ + 6 * 60);
    EXPECT_EQ(States()[1], State::Locked);
    // ...the next catch-up does, and the end time passed meanwhile does not end a bought offer.
    offline_.OnNext();
    EXPECT_EQ(States(), (std::vector<State>{State::Claimed, State::Unlocked, State::Locked}));
    EXPECT_EQ(unlocked_, 1);
    // The timer ran out at 00:50 local, one hour after activation, and this tick comes at 02:05.
    Tick(now_ + 7200);
    EXPECT_TRUE(data_.ReadOnly().IsActive);

    // The next local day, at the next start.
    now_ = DelayedDayStart + 86400 + 21 * 3600 + 1;  // 00:00:01 local, two days on
    Restart();
    EXPECT_EQ(States(), (std::vector<State>{State::Claimed, State::Unlocked, State::Unlocked}));
}

TEST_F(PromotionDelayedRewardsControllerTest, DaysFollowTheZoneNotUtc) {
    struct Case {
        std::chrono::hours offset;
        std::int64_t purchase;  // UTC
        std::int64_t check;     // UTC
        State second;
    };
    const std::vector<Case> cases = {
        // One UTC day, but two local days east of UTC.
        {std::chrono::hours(3), DelayedDayStart + 20 * 3600, DelayedDayStart + 22 * 3600, State::Unlocked},
        {std::chrono::hours(0), DelayedDayStart + 20 * 3600, DelayedDayStart + 22 * 3600, State::Locked},
        // Two UTC days, but one local day west of UTC.
        {std::chrono::hours(-5), DelayedDayStart + 23 * 3600, DelayedDayStart + 25 * 3600, State::Locked},
        {std::chrono::hours(0), DelayedDayStart + 23 * 3600, DelayedDayStart + 25 * 3600, State::Unlocked},
    };
    for (const Case& c : cases) {
        DelayedHarness harness;
        // Assigned in place: the global pointer set by the constructor still points at this member
        // and now sees the new offset. It has to happen before the purchase, whose local day is
        // what the check is measured against.
        harness.zone_ = platform::time::FixedOffsetTimeZone(c.offset);
        harness.SetPacks({DelayedPack(Requirement::Days, 1, {}), DelayedPack(Requirement::Days, 2, {})});
        harness.now_ = c.purchase;
        harness.Fire();
        ASSERT_TRUE(harness.Buy());
        harness.now_ = c.check;
        harness.offline_.OnNext();
        EXPECT_EQ(harness.States()[1], c.second) << "offset " << c.offset.count() << "h";
    }
}

TEST_F(PromotionDelayedRewardsControllerTest, LevelPacksUnlockFromThePurchaseLevelAndOnNewLevels) {
    LevelPacks();
    level_ = 6;  // level number 7
    Fire();
    // Level number 7 already covers the requirement 5 at the purchase, so that pack unlocks at
    // once and 10 stays locked.
    ASSERT_TRUE(Buy());
    EXPECT_EQ(States(), (std::vector<State>{State::Claimed, State::Unlocked, State::Locked}));
    EXPECT_EQ(data_.ReadOnly().PurchasedLevel, 6);

    // Level number 9 is one short of 10; the next step, to 9 counted from zero, reaches it
    // exactly.
    level_ = 8;
    newLevel_.OnNext();
    EXPECT_EQ(States()[2], State::Locked);
    level_ = 9;
    newLevel_.OnNext();
    EXPECT_EQ(States()[2], State::Unlocked);
    // Days do not unlock level packs.
    offline_.OnNext();
    // One announcement came with the purchase, for pack 5, and one with level number 10. The check
    // at number 9 and the catch-up unlocked nothing and announced nothing.
    EXPECT_EQ(unlocked_, 2);
}

TEST_F(PromotionDelayedRewardsControllerTest, ClaimsPayEachPackOnceAndTheLastEndsThePromotion) {
    LevelPacks();
    // Level number 21 covers the requirements 5 and 10, so both packs are open for claiming right
    // after the purchase.
    level_ = 20;
    Fire();
    ASSERT_TRUE(Buy());

    // A second click while the first claim pays is dropped.
    payment_.emplace();
    auto claim = Controller().ClaimContent(5);
    auto dropped = Controller().ClaimContent(10);
    EXPECT_TRUE(dropped.IsCompleted());
    // Marking the pack first means that a stop in the middle of a payment cannot lead to the same
    // pack being paid again.
    EXPECT_EQ(States()[1], State::Claimed) << "marked before the payment";
    EXPECT_EQ(claimed_, std::vector<std::int32_t>{1}) << "announced after it";
    payment_->TrySetResult();
    EXPECT_TRUE(claim.IsCompleted());
    EXPECT_EQ(claimed_, (std::vector<std::int32_t>{1, 5}));
    payment_.reset();

    // Errors change nothing.
    Controller().ClaimContent(5).Forget();
    EXPECT_TRUE(log_.Contains("Trying to claim content with invalid state: Claimed", LogLevel::Error));
    Controller().ClaimContent(7).Forget();
    EXPECT_TRUE(log_.Contains("Trying to claim missing content. RequirementValue: 7", LogLevel::Error));
    // One payment from the purchase and one from pack 5. The dropped click on pack 10 left it
    // unlocked, so the claim below can still take it.
    EXPECT_EQ(paid_.size(), 2U);

    Controller().ClaimContent(10).Forget();
    EXPECT_FALSE(data_.ReadOnly().IsActive);
    // Ending the offer also clears its start date.
    EXPECT_EQ(data_.ReadOnly().StartDate, 0);
    EXPECT_EQ(closed_, 1);
    EXPECT_EQ(paid_.size(), 3U);
}

TEST_F(PromotionDelayedRewardsControllerTest, PacksOfOneValueAreClaimedOneAfterAnother) {
    SetPacks({DelayedPack(Requirement::Level, 1, {}),
              DelayedPack(Requirement::Level, 2, {DelayedLine(config::UniversalRewardType::Gem, "1")}),
              DelayedPack(Requirement::Level, 2, {DelayedLine(config::UniversalRewardType::Gem, "2")})});
    level_ = 1;
    Fire();
    ASSERT_TRUE(Buy());
    // A claim names a requirement value, not a position. The first call takes the earlier pack of
    // value 2; the second passes over it, now claimed, and takes the next.
    Controller().ClaimContent(2).Forget();
    Controller().ClaimContent(2).Forget();
    ASSERT_EQ(paid_.size(), 3U);
    // Index 0 is the empty first pack, paid by the purchase, so the claimed packs start at index
    // 1.
    EXPECT_EQ(paid_[1][0].RewardAmount, BigInteger(1));
    EXPECT_EQ(paid_[2][0].RewardAmount, BigInteger(2));
    EXPECT_FALSE(data_.ReadOnly().IsActive);
}

TEST_F(PromotionDelayedRewardsControllerTest, AFailedPaymentKeepsThePackClaimedAndReleasesTheClaim) {
    LevelPacks();
    level_ = 20;
    Fire();
    ASSERT_TRUE(Buy());
    payment_.emplace();
    auto claim = Controller().ClaimContent(5);
    payment_->TrySetException(std::make_exception_ptr(std::runtime_error("reward popup gone")));
    // The failure ends the claim instead of leaving it pending; otherwise it would block each
    // later claim as a second click.
    EXPECT_TRUE(claim.IsCompleted());
    // Without the reset the next payment would be given the same failed task.
    payment_.reset();
    EXPECT_EQ(States()[1], State::Claimed);
    Controller().ClaimContent(10).Forget();
    EXPECT_EQ(States()[2], State::Claimed);
}

TEST_F(PromotionDelayedRewardsControllerTest, UnknownRequirementTypeKeepsPacksLockedWithoutThrowing) {
    // A value outside the known requirement types, as a config might carry. The first pack is
    // still claimed, since the purchase pays it whatever its requirement says; the second waits
    // for a condition that neither a catch-up nor a new level can meet.
    SetPacks(
        {DelayedPack(static_cast<Requirement>(7), 1, {}), DelayedPack(static_cast<Requirement>(7), 2, {})});
    Fire();
    ASSERT_TRUE(Buy());
    offline_.OnNext();
    newLevel_.OnNext();
    EXPECT_EQ(States(), (std::vector<State>{State::Claimed, State::Locked}));
    EXPECT_TRUE(log_.Contains("Unknown requirement type 7", LogLevel::Error));
}

TEST_F(PromotionDelayedRewardsControllerTest, APurchaseAfterTheEndPaysEveryPackAtOnce) {
    ThreeDayPacks();
    Fire();
    // Exactly at the end time the unbought offer closes, but its packs stay in the record, so a
    // purchase arriving late can still be paid in full. With the offer over, no later day would
    // unlock the rest, hence three payments at once.
    Tick(now_ + 3600);
    ASSERT_FALSE(data_.ReadOnly().IsActive);
    ASSERT_TRUE(Buy());
    EXPECT_EQ(States(), (std::vector<State>{State::Claimed, State::Claimed, State::Claimed}));
    EXPECT_EQ(paid_.size(), 3U);
}

TEST_F(PromotionDelayedRewardsControllerTest, ALostConfigurationEndsAnUnboughtOfferAndWindsUpABoughtOne) {
    ThreeDayPacks();
    Fire();
    // Removing the row touches the builder alone; the restart applies the tables again and lets
    // the new controller find the offer gone.
    builder_.Remove("delayed_offer");
    Restart();
    EXPECT_FALSE(data_.ReadOnly().IsActive);
    EXPECT_EQ(forcedShows_, 0);

    DelayedHarness bought;
    bought.SetPacks({DelayedPack(Requirement::Days, 1, {}), DelayedPack(Requirement::Days, 5, {})});
    bought.Fire();
    ASSERT_TRUE(bought.Buy());
    bought.builder_.Remove("delayed_offer");
    bought.Restart();
    EXPECT_TRUE(bought.data_.ReadOnly().ForcedShown);
    // The second pack asks for day 5 and this is still day 1: the lost configuration opens it
    // regardless. The player is asked to see it once, and the pack stays unclaimed until the call
    // below.
    EXPECT_EQ(bought.States(), (std::vector<State>{State::Claimed, State::Unlocked}));
    EXPECT_EQ(bought.forcedShows_, 1);
    bought.Controller().ForceGiveUnclaimedRewardsAndEndPromotion().Forget();
    EXPECT_EQ(bought.States(), (std::vector<State>{State::Claimed, State::Claimed}));
    // The purchase paid one pack and the forced claim the other. Both are empty, yet each counts
    // as a payment.
    EXPECT_EQ(bought.paid_.size(), 2U);
    EXPECT_FALSE(bought.data_.ReadOnly().IsActive);
}

}  // namespace
}  // namespace tobrins::promotions
