/*
 * Runs the surprise payout against the records of the payment fixture through three stages: taking
 * the price of a box, opening it, and closing the surprise. The helpers follow that split: Pay
 * drives the payment task alone, while Open looks up the info and opens without paying, so gem
 * totals after an opening show the reward and not the price. Results are read back from the
 * returned views, the history record, the resources and the two event lists filled by
 * subscriptions. Tests add rewards under new indexes of one level, beside those the constructor
 * sets.
 */
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/IRewardedAdService.h"
#include "balance/SurpriseHistory.h"
#include "meta/RewardPaymentFixture.h"
#include "meta/SurpriseTestSupport.h"
#include "meta/chests/ChestService.h"
#include "meta/surprise/SurpriseInfoProvider.h"
#include "meta/surprise/SurpriseRewardsService.h"
#include "platform/reactive/Subject.h"
#include "userdata/MagicLevelResource.h"

namespace tobrins::meta::surprise {
namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;
using test_support::AnsweringAds;
using test_support::OfType;

// The surprise payout over real records and the real history record of the mode.
class SurpriseRewardsServiceTest : public rewards::test_support::RewardPaymentFixture {
protected:
    static constexpr std::int32_t Level = 3;

    // Indexes 1 to 4 are plain rewards and 5 is the collect-all, so a test picks its scenario by
    // the four indexes it passes to Open. The service was built while the config was still empty
    // and holds a pointer to it, so rewards set here, or later by a test, still reach it.
    SurpriseRewardsServiceTest() {
        auto& rewards = surpriseConfig.Rewards[Level];
        rewards.Set(1, OfType(UniversalRewardType::Gem, 10));
        rewards.Set(2, OfType(UniversalRewardType::Gem, 20));
        rewards.Set(3, OfType(UniversalRewardType::Crystal, 30));
        rewards.Set(4, OfType(UniversalRewardType::MysteryPage, 40));
        rewards.Set(5, OfType(UniversalRewardType::CollectAll));
        for (std::int32_t opening = 1; opening <= 4; ++opening) {
            SurpriseOpeningData price;
            // Box 1 is free; boxes 2, 3 and 4 cost 20, 30 and 40 gems.
            price.Type = opening == 1 ? SurpriseOpeningType::Free : SurpriseOpeningType::Gems;
            price.Value = BigInteger(opening * 10);
            surpriseConfig.RewardOpenPrice.insert_or_assign(opening, price);
        }
        service.Initialize();
        subscriptions.Add(service.SurpriseOpenedStream().Subscribe(
            [this](const SurpriseOpenContext& context) { opened.push_back(context); }));
        subscriptions.Add(service.SurpriseCompleteStream().Subscribe(
            [this](const SurpriseCompleteData& data) { completed.push_back(data); }));
    }
    // Dispose runs while the config, history and ads the service points to still exist; members
    // are destroyed after this body.
    ~SurpriseRewardsServiceTest() override { service.Dispose(); }

    // Called from the initializer of the service member, so anything read by value here, such as
    // levelLoaded, must be declared above that member. Config, history and ads go in as pointers,
    // which lets a test change them after construction.
    SurpriseRewardsService::Services Services() {
        SurpriseRewardsService::Services services;
        services.Config = &surpriseConfig;
        services.History = &history;
        services.RewardedAds = &rewardedAds;
        services.Gems = &global;
        services.Giver = &giver;
        services.Chests = &chestService;
        services.MysteryPages = &global;
        services.Crystals = &global;
        services.MagicLevel = &global;
        services.StoreTimePotions = [this](const std::string& id, std::int32_t count) {
            freeTime.AddFreeAcceleration(id, count);
        };
        // The rarity is ignored: each draw answers with the fixture's drawable, which the tests
        // read back as the card "pick".
        services.DrawRandomCard = [this](::tobrins::common::RarityType) { return drawable; };
        services.Cards = [this] { return &mode.CardContainer(); };
        // A fixed split in place of a random one: 10 scrolls become 6 and 4, adding up to the
        // input. Amounts below 4 would make the first part negative.
        services.SplitScrolls = [](const BigInteger& scrolls) {
            return SurpriseRewardsService::ScrollSplit{
                {::tobrins::common::RareItemType::ObstacleReward, scrolls - 4},
                {::tobrins::common::RareItemType::WorkerLimit, BigInteger(4)}};
        };
        services.LevelLoaded = levelLoaded;
        return services;
    }

    // A missing info fails the expectation, and the empty fallback then avoids reading an empty
    // optional. The 12 is the total of points handed to the lookup.
    SurpriseOpenResult Open(std::int32_t openingIndex, const std::vector<std::int32_t>& indexes) {
        const std::optional<SurpriseInfo> info = provider.GetInfo(openingIndex, Level, indexes, 12);
        EXPECT_TRUE(info.has_value());
        return service.OpenSurprise(info.value_or(SurpriseInfo{}));
    }

    // The payment is a task that may need frames to finish, so up to five are run. One still open
    // after that fails the test and counts as unpaid, without asking it for a result.
    bool Pay(SurpriseOpeningType type, std::int64_t price) {
        SurpriseOpeningData data;
        data.Type = type;
        data.Value = BigInteger(price);
        platform::task::Task<bool> payment = service.MakeOpeningPayment(data);
        for (int frame = 0; frame < 5 && !payment.IsCompleted(); ++frame) {
            RunFrame(0.1);
        }
        EXPECT_TRUE(payment.IsCompleted());
        return payment.IsCompleted() && payment.GetResult();
    }

    BigInteger Gems() { return global.HardResource().ReadOnly().Value(); }
    const balance::GenericHistoryData::ReadOnly& Record() { return mode.GenericHistoryData().ReadOnly(); }

    SurpriseConfig surpriseConfig;
    balance::SurpriseHistory history{mode.GenericHistoryData()};
    AnsweringAds rewardedAds;
    chests::ChestService chestService;
    platform::reactive::Subject<std::int32_t> levelLoaded;
    SurpriseInfoProvider provider{surpriseConfig};
    SurpriseRewardsService service{Services()};
    std::vector<SurpriseOpenContext> opened;
    std::vector<SurpriseCompleteData> completed;
};

// A gem price equal to the balance is taken and leaves 0; 121 out of 120 is refused with nothing
// deducted, and so is a gem price of 0. The free row has the ad answer set to false, which shows
// that no ad decides it.
TEST_F(SurpriseRewardsServiceTest, APaymentAnswersWhetherItTookThePrice) {
    const struct {
        SurpriseOpeningType type;
        std::int64_t price;
        bool adAnswer;
        bool paid;
        std::int64_t gemsLeft;
    } cases[] = {
        {SurpriseOpeningType::Free, 0, false, true, 120},
        {SurpriseOpeningType::Ads, 0, true, true, 120},
        // A cancelled, failed or running ad leaves the box closed.
        {SurpriseOpeningType::Ads, 0, false, false, 120},
        {SurpriseOpeningType::Gems, 50, true, true, 70},
        {SurpriseOpeningType::Gems, 120, true, true, 0},
        {SurpriseOpeningType::Gems, 121, true, false, 120},
        {SurpriseOpeningType::Gems, 0, true, false, 120},
        {SurpriseOpeningType::Undefined, 10, true, false, 120},
    };
    for (const auto& row : cases) {
        // Balance, answer and ad list are set anew for each row; otherwise a paid row would lower
        // the gems the next one starts from.
        global.HardResource().ReadWrite().SetValue(BigInteger(120));
        rewardedAds.answer = row.adAnswer;
        rewardedAds.asked.clear();
        EXPECT_EQ(Pay(row.type, row.price), row.paid) << static_cast<int>(row.type) << " " << row.price;
        EXPECT_EQ(Gems(), row.gemsLeft) << static_cast<int>(row.type) << " " << row.price;
        // Only an ad price asks for an ad, once and under the surprise source; a gem, free or
        // undefined price leaves the list empty.
        EXPECT_EQ(rewardedAds.asked, row.type == SurpriseOpeningType::Ads
                                         ? std::vector<ads::AdSource>{ads::AdSource::Surprise}
                                         : std::vector<ads::AdSource>{});
    }
    EXPECT_TRUE(
        log_.Contains("Unexpected surprise opening type provided. 0", platform::log::LogLevel::Error));
}

// Index 5 is the collect-all. Opening box 2 of {1, 5, 2, 4} also opens boxes 3 and 4: three boxes
// but two views, since the collect-all has no payout of its own. A collect-all waiting alone in
// the last box is opened together with the box before it, so box 3 of {1, 2, 3, 5} counts two.
// Opened by itself at box 4, it counts one and pays nothing.
TEST_F(SurpriseRewardsServiceTest, CollectAllOpensEveryBoxLeft) {
    const struct {
        const char* name;
        std::vector<std::int32_t> indexes;
        std::int32_t openingIndex;
        std::int32_t openedCount;
        std::vector<UniversalRewardType> paid;
    } cases[] = {
        {"collect-all second",
         {1, 5, 2, 4},
         2,
         3,
         {UniversalRewardType::Gem, UniversalRewardType::MysteryPage}},
        {"third with collect-all last", {1, 2, 3, 5}, 3, 2, {UniversalRewardType::Crystal}},
        {"collect-all opened last", {1, 2, 3, 5}, 4, 1, {}},
        {"plain box", {1, 2, 3, 4}, 2, 1, {UniversalRewardType::Gem}},
    };
    for (const auto& row : cases) {
        // The reward history is compared as a whole, so boxes from earlier rows must be gone.
        mode.GenericHistoryData().SetReadWrite(balance::GenericHistoryData{});
        opened.clear();
        const SurpriseOpenResult result = Open(row.openingIndex, row.indexes);
        EXPECT_EQ(result.RewardsGivenCount, row.openedCount) << row.name;
        std::vector<UniversalRewardType> paid;
        for (const SurpriseRewardView& view : result.RewardsViews) {
            paid.push_back(view.Reward.Type);
        }
        EXPECT_EQ(paid, row.paid) << row.name;
        // The record keeps the number of the last box opened: from box 2 with three opened, 2 + 3
        // - 1 = 4.
        EXPECT_EQ(Record().SurpriseLastOpeningCount(), row.openingIndex + row.openedCount - 1) << row.name;
        EXPECT_EQ(Record().SurpriseLastLevel(), Level) << row.name;
        // Boxes count from 1 and the vector from 0: box 2 with three opened takes positions 1 to
        // 3, which is {5, 2, 4}. The collect-all's own index is part of the history.
        const std::vector<std::int32_t> openedIndexes(
            row.indexes.begin() + (row.openingIndex - 1),
            row.indexes.begin() + (row.openingIndex - 1 + row.openedCount));
        EXPECT_EQ(Record().SurpriseRewardHistory().Values, openedIndexes) << row.name;
        // However many boxes one call opens, they are announced in a single event.
        ASSERT_EQ(opened.size(), 1u) << row.name;
        EXPECT_EQ(opened[0].RewardIndexes, openedIndexes) << row.name;
    }
    // After box 2 collected the rest, nothing is left to price.
    const std::optional<SurpriseInfo> next = provider.GetInfo(5, Level, {1, 5, 2, 4}, 12);
    ASSERT_TRUE(next.has_value());
    // Box 5 lies past the four indexes: the lookup still answers, but with -1 and with neither
    // price nor reward.
    EXPECT_EQ(next->RewardIndex, -1);
    EXPECT_FALSE(next->OpeningData.has_value());
    EXPECT_FALSE(next->RewardData.has_value());
}

// The rows share one state with no reset in between, so their order matters: the gem row leaves 7
// and the drill row leaves 2, and the later rows that must pay nothing check those same totals.
// The value is a function because it has to be read after the opening, not when the table is
// built.
TEST_F(SurpriseRewardsServiceTest, EachRewardKindPaysIntoItsResource) {
    using Read = std::function<BigInteger()>;
    config::SurpriseRewardData potion = OfType(UniversalRewardType::TimePotion, 2);
    // A potion is told apart by its slot and a scroll by its scroll type; both leave the id empty.
    potion.Slot = "potion_small";
    config::SurpriseRewardData scroll = OfType(UniversalRewardType::Scroll, 3);
    scroll.Scroll = ::tobrins::common::RareItemType::CriticalHitChance;
    // The inner lambda copies the type, since it runs after the outer one has returned.
    const auto scrollsOf = [this](::tobrins::common::RareItemType type) {
        return [this, type] { return BigInteger(global.RareItemsContainer().GetItemSafe(type).Value()); };
    };
    const struct {
        config::SurpriseRewardData reward;
        Read value;
        std::int64_t expected;
        std::size_t views;
    } cases[] = {
        {OfType(UniversalRewardType::Gem, 7), [this] { return Gems(); }, 7, 1},
        {OfType(UniversalRewardType::Elixir, 8), [this] { return mode.ElixirReadOnly().Value(); }, 8, 1},
        {OfType(UniversalRewardType::Jetton, 9), [this] { return mode.JettonReadOnly().Value(); }, 9, 1},
        {OfType(UniversalRewardType::Crystal, 4), [this] { return global.CrystalReadOnly().Value(); }, 4, 1},
        {OfType(UniversalRewardType::MysteryPage, 5), [this] { return global.MysteryPageReadOnly().Value(); },
         5, 1},
        {OfType(UniversalRewardType::MagicPoint, 6),
         [this] { return global.MagicLevelReadOnly().AsMagicPoints().Value(); }, 6, 1},
        {potion,
         [this] {
             return BigInteger(mode.Shop().ReadOnly().FreeTimeAccelerationAmount().at("potion_small"));
         },
         2, 1},
        {OfType(UniversalRewardType::RandomCard, 3),
         [this] { return BigInteger(mode.CardReadOnly()["pick"].Value()); }, 3, 1},
        {OfType(UniversalRewardType::SpecificCard, 2, "drill"),
         [this] { return BigInteger(mode.CardReadOnly()["drill"].Value()); }, 2, 1},
        {OfType(UniversalRewardType::RandomScroll, 10),
         scrollsOf(::tobrins::common::RareItemType::ObstacleReward), 6, 1},
        {scroll, scrollsOf(::tobrins::common::RareItemType::CriticalHitChance), 3, 1},
        // A kind the surprise does not pay gives nothing (the gems stay as the first row left them).
        {OfType(UniversalRewardType::Worker, 1), [this] { return Gems(); }, 7, 0},
        // An amount below one pays nothing, whatever the kind.
        {OfType(UniversalRewardType::Gem, -5), [this] { return Gems(); }, 7, 0},
        {OfType(UniversalRewardType::SpecificCard, -2, "drill"),
         [this] { return BigInteger(mode.CardReadOnly()["drill"].Value()); }, 2, 0},
    };
    // Starts clear of indexes 1 to 5, which the fixture has already configured.
    std::int32_t index = 10;
    for (const auto& row : cases) {
        surpriseConfig.Rewards[Level].Set(index, row.reward);
        // The row's reward lies in box 1 and no collect-all follows, so nothing else can be paid
        // along with it.
        const SurpriseOpenResult result = Open(1, {index, 2, 3, 4});
        // This counts boxes, not payouts, so it is 1 even for the rows that pay nothing and have
        // no view.
        EXPECT_EQ(result.RewardsGivenCount, 1) << index;
        EXPECT_EQ(result.RewardsViews.size(), row.views) << index;
        EXPECT_EQ(row.value(), row.expected) << index;
        ++index;
    }
    EXPECT_TRUE(log_.Contains("Unsupported reward type", platform::log::LogLevel::Error));

    // A random scroll reward is one view of every kind it was split into.
    surpriseConfig.Rewards[Level].Set(index, OfType(UniversalRewardType::RandomScroll, 10));
    const SurpriseOpenResult split = Open(1, {index, 2, 3, 4});
    ASSERT_EQ(split.RewardsViews.size(), 1u);
    // The 10 scrolls arrive as 6 and 4, by the split in Services().
    EXPECT_EQ(split.RewardsViews[0].Scrolls.size(), 2u);
}

// An error during the payout is reported and does not reach the caller. The result still counts
// the box, but the level and the reward history stay unwritten and no opened event goes out.
TEST_F(SurpriseRewardsServiceTest, AFailedPayoutCountsOneBoxAndWritesNothing) {
    // The chest service here has no opening and refuses every chest.
    surpriseConfig.Rewards[Level].Set(9, OfType(UniversalRewardType::Chest, 1, "wood"));
    const SurpriseOpenResult result = Open(1, {9, 2, 3, 4});
    EXPECT_EQ(result.RewardsGivenCount, 1);
    EXPECT_TRUE(result.RewardsViews.empty());
    EXPECT_TRUE(reporter_.HasGroup("Open surprise error"));
    EXPECT_EQ(Record().SurpriseLastLevel(), 0);
    EXPECT_TRUE(Record().SurpriseRewardHistory().Values.empty());
    EXPECT_TRUE(opened.empty());
}

// Boxes 1 and 2 belong to one surprise: closing it sends one event with count 2 and both rewards,
// appends that 2 to the opening history and clears the fields of the running surprise.
TEST_F(SurpriseRewardsServiceTest, FinishingClosesTheRunningSurpriseOnce) {
    Open(1, {1, 2, 3, 4});
    Open(2, {1, 2, 3, 4});
    service.FinishIfRequired();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].OpeningCount, 2);
    EXPECT_EQ(completed[0].Level, Level);
    EXPECT_EQ(completed[0].Rewards,
              (std::vector<config::SurpriseRewardData>{surpriseConfig.Rewards[Level].at(1),
                                                       surpriseConfig.Rewards[Level].at(2)}));
    EXPECT_EQ(Record().SurpriseOpeningHistory().Values, std::vector<std::int32_t>{2});
    EXPECT_EQ(Record().SurpriseLastLevel(), 0);
    EXPECT_EQ(Record().SurpriseLastOpeningCount(), 0);
    EXPECT_TRUE(Record().SurpriseLastRewards().empty());

    // With those fields cleared, a second call finds nothing to close and sends no further event.
    service.FinishIfRequired();
    EXPECT_EQ(completed.size(), 1u);

    // A surprise left open is closed by the next level load; the opening history keeps the last 30.
    for (int surprise = 0; surprise < 30; ++surprise) {
        Open(1, {1, 2, 3, 4});
        levelLoaded.OnNext(Level);
    }
    // One surprise closed by the explicit call and 30 by level loads.
    EXPECT_EQ(completed.size(), 31u);
    // The 31 closes recorded a 2 and then thirty 1s; at a limit of 30 the 2, as the oldest entry,
    // has dropped out.
    EXPECT_EQ(Record().SurpriseOpeningHistory().Values, std::vector<std::int32_t>(30, 1));
}

}  // namespace
}  // namespace tobrins::meta::surprise
