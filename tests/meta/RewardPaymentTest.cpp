/*
 * Covers how a reward config turns into a payout: the value is worked out from formula and
 * multiplier, goes to the record or service for its kind, and the caller gets back what was paid.
 * An empty payout stands for a reward that was refused, and the issued counter then stays where it
 * was. Since issued, spawned and the records add up within a test, later expectations include
 * earlier payments.
 */
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "config/ContentConfig.h"
#include "events/EventsService.h"
#include "events/EventsTestSupport.h"
#include "meta/RewardPaymentFixture.h"
#include "platform/reactive/Subject.h"
#include "userdata/KeyResource.h"
#include "userdata/PersistentData.h"

namespace tobrins::meta::rewards {
namespace {

using config::UniversalRewardType;
using platform::log::LogLevel;
using platform::numeric::BigInteger;
using test_support::Reward;

// Gives the shared fixture its own suite name and adds nothing to it.
class RewardPaymentTest : public test_support::RewardPaymentFixture {};

// Every currency kind lands in its record with the multiplier applied exactly, big amounts too.
TEST_F(RewardPaymentTest, CurrenciesArePaidIntoTheirRecords) {
    const std::string big = "98765432109876543210987654321";
    struct Case {
        UniversalRewardType type;
        std::string value;
        float multiplier;
        std::string expected;
        std::function<BigInteger()> read;
    };
    // Products are cut down to whole numbers: 7 x 0.7 = 4.9 pays 4 and 7 x 1.5 = 10.5 pays 10. Yet
    // 10 x 0.7 must pay 7: the float nearest to 0.7 lies just below it, so truncating its exact
    // product would give 6. The 29-digit amount doubles without losing a digit, which arithmetic
    // in double could not do.
    const std::vector<Case> cases{
        {UniversalRewardType::Gem, "7", 0.7F, "4", [&] { return global.HardResource().ReadOnly().Value(); }},
        {UniversalRewardType::Elixir, big, 1.0F, big, [&] { return mode.ElixirReadOnly().Value(); }},
        {UniversalRewardType::Coin, "10", 0.7F, "7", [&] { return mode.SoftReadOnly().Value(); }},
        {UniversalRewardType::Jetton, "7", 1.5F, "10", [&] { return mode.JettonReadOnly().Value(); }},
        {UniversalRewardType::MysteryPage, "3", 1.0F, "3",
         [&] { return global.MysteryPageReadOnly().Value(); }},
        {UniversalRewardType::Crystal, big, 2.0F, "197530864219753086421975308642",
         [&] { return global.CrystalReadOnly().Value(); }},
        {UniversalRewardType::Compass, "2", 1.0F, "2",
         [&] { return global.CompassResource().ReadOnly().Value(); }},
        {UniversalRewardType::Key, "6", 1.0F, "6", [&] { return global.KeyResource().ReadOnly().Value(); }},
    };
    // Each kind has one row, because the record is compared with the paid amount itself; a second
    // row for the same kind would read the sum of both.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const int before = issued;
        const std::optional<RewardPayout> payout = Pay(Reward(c.type, c.value, "", c.multiplier));
        ASSERT_TRUE(payout.has_value());
        EXPECT_EQ(payout->Value.ToString(), c.expected);
        EXPECT_EQ(payout->ReportedValue.ToString(), c.expected);
        EXPECT_EQ(c.read().ToString(), c.expected);
        EXPECT_EQ(issued, before + 1);
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
    // The gem row accounts for this single event, so the other currencies must not send it as
    // well.
    EXPECT_EQ(analytics.CountOf("hard_get"), 1);
    EXPECT_EQ(analytics.CountOf("pages_get"), 1);
}

// Keys count from the event level they were won on: the rewards for keys up to an earlier level
// must not see them.
TEST_F(RewardPaymentTest, KeysAreBookedToTheLevelTheEventIsOn) {
    ::tobrins::common::ServerTime::SetCurrentUtcSource([] { return 5000; });
    // The clock source is shared beyond this test, so the guard puts it back even when a failed
    // ASSERT returns early; otherwise later tests would run at 5000.
    struct ClockReset {
        ~ClockReset() { ::tobrins::common::ServerTime::SetCurrentUtcSource({}); }
    } clockReset;
    events::test_support::FakeCalendar calendar;
    // The clock's 5000 lies between the event's 1000 and 9000, so the event is running when it is
    // initialised.
    calendar.events = {events::EventInfo{"Event1", ::tobrins::common::EventType::Desert, 0, 1000, 9000}};
    events::test_support::FakeConfigsLoader loader;
    platform::reactive::Subject<platform::reactive::Unit> seconds;
    events::EventsServiceDependencies dependencies;
    // The service gets pointers to locals declared before it, so they outlive it.
    dependencies.Calendar = &calendar;
    dependencies.Saver = &saver_;
    dependencies.ConfigsLoader = &loader;
    dependencies.SecondPassedStream = seconds.AsObservable();
    events::EventsService event(std::move(dependencies));
    platform::task::Task<> initialized = event.InitializeActiveEvent();
    ASSERT_TRUE(initialized.IsCompleted());
    initialized.GetResult();
    // The saved level is put in place after initialisation, and the check below makes sure that
    // the event really stands at 2 before the keys are paid.
    Write(Root() / "Event1" / userdata::PersistentData{}.FileName(), "{\"Level\":2}");
    ASSERT_EQ(event.EventLevel(), 2);

    // A key reward gets by with a formula, a key record and the event level, so the other services
    // stay unset; paying another kind here would need its service set first.
    RewardPayment::Services services;
    services.EvaluateFormula = [this](const std::string& formula) {
        return formulas.ParseResourceValueFormula(formula)();
    };
    services.Keys = &global;
    services.EventLevel = [&event] { return event.EventLevel(); };
    RewardPayment eventRewards(std::move(services));
    ASSERT_TRUE(eventRewards.Pay(Reward(UniversalRewardType::Key, "6"), false, std::nullopt, [] {}));

    const userdata::KeyResource& keys = global.KeyResource().ReadOnly().Data();
    EXPECT_EQ(keys.Value(), BigInteger(6));
    // The 6 keys are booked under level 2, so the sum up to level 1 stays 0 and the sum up to
    // level 2 has them all.
    EXPECT_EQ(keys.GetSumOfCollectedKeysToLevel(1), 0);
    EXPECT_EQ(keys.GetSumOfCollectedKeysToLevel(2), 6);
    event.Dispose();
}

// The multiplier is rounded up before it is used, not the product: 1.5 becomes 2 and 2 x 2 = 4
// chests, where 2 x 1.5 would give 3.
TEST_F(RewardPaymentTest, ChestsCountTheirMultiplierRoundedUpAndTakePreparedContents) {
    config::ChestRewards prepared;
    prepared.Elixirs = 9;
    const std::optional<RewardPayout> payout =
        payment->Pay(Reward(UniversalRewardType::Chest, "2", "iron_chest", 1.5F), false, prepared, {});
    ASSERT_TRUE(payout.has_value());
    ASSERT_EQ(chests.grants.size(), 1u);
    EXPECT_EQ(chests.grants[0].id, "iron_chest");
    EXPECT_EQ(chests.grants[0].count, 4);
    EXPECT_EQ(chests.grants[0].rewards, prepared);
    EXPECT_EQ(payout->ReportedValue, 4);
    // The opening is shown only when the popup task is awaited.
    EXPECT_EQ(chests.shown, 0);
    ASSERT_NE(payout->ChestPopups, nullptr);
}

TEST_F(RewardPaymentTest, TobrinsAndDynamitesArriveInBarrelsOfTheirLevel) {
    // The amount of a worker row is a level, not a count: "5" puts down one barrel of level 5, and
    // that level is also the reported value.
    const auto worker = UniversalRewardConfig::FromContent(
        [] {
            config::ContentConfig row;
            row.RewardType = UniversalRewardType::Worker;
            row.Amount = "5";
            return row;
        }(),
        "test");
    const std::optional<RewardPayout> payout = Pay(worker);
    ASSERT_TRUE(payout.has_value());
    EXPECT_EQ(spawned, (std::vector<Barrel>{{false, 5}}));
    EXPECT_EQ(payout->ReportedValue, 5);

    // One free cell for two dynamites of level 3: the first lands, the second logs a warning, and
    // the payment still counts as issued.
    freeCells = 1;
    Pay(Reward(UniversalRewardType::Dynamite, "2", "", 1.0F, "3"));
    EXPECT_EQ(spawned, (std::vector<Barrel>{{false, 5}, {true, 3}}));
    EXPECT_TRUE(log_.Contains("Couldn't spawn dynamite barrel.", LogLevel::Warning));
    EXPECT_EQ(issued, 2);

    // Left for the caller to place after the popup.
    const std::optional<RewardPayout> deferred = payment->Pay(
        worker, false, std::nullopt, [this] { ++issued; }, false);
    // With the final argument false nothing is spawned and issued does not move. The payout
    // carries one barrel and its level, so the caller has what it needs to place it.
    EXPECT_EQ(spawned.size(), 2u);
    EXPECT_EQ(issued, 2);
    EXPECT_EQ(deferred->Value, 1);
    EXPECT_EQ(deferred->Level, 5);
}

// A random card takes its id from the draw, a specific one from the config. The level check shows
// that the card was unlocked, which the number of copies alone would not prove.
TEST_F(RewardPaymentTest, CardsAreUnlockedBeforeTheirCopiesAreAdded) {
    Pay(Reward(UniversalRewardType::RandomCard, "3"));
    EXPECT_EQ(drawnRarities, std::vector<::tobrins::common::RarityType>{::tobrins::common::RarityType::Epic});
    const auto& cards = mode.CardReadOnly();
    ASSERT_TRUE(cards.ContainsKey("pick"));
    EXPECT_EQ(cards["pick"].Value(), 3);
    EXPECT_GE(static_cast<std::int32_t>(cards["pick"].Level), 1);

    const std::optional<RewardPayout> specific = Pay(Reward(UniversalRewardType::SpecificCard, "2", "drill"));
    EXPECT_EQ(specific->CardId, "drill");
    EXPECT_EQ(mode.CardReadOnly()["drill"].Value(), 2);

    // With no card to draw there is no payout, and issued keeps the 2 from the payments above.
    drawable.reset();
    EXPECT_FALSE(Pay(Reward(UniversalRewardType::RandomCard, "3")).has_value());
    EXPECT_EQ(issued, 2);
}

TEST_F(RewardPaymentTest, ScrollsTimePotionsNoAdsAndDailyRewards) {
    // The split turns 10 into 6 and 4, and each part is stored and sends its own event. With the
    // plain scroll further down that makes three scrolls_get events.
    const std::optional<RewardPayout> split = Pay(Reward(UniversalRewardType::RandomScroll, "10"));
    ASSERT_EQ(split->Scrolls.size(), 2u);
    EXPECT_EQ(split->ReportedValue, 10);
    EXPECT_EQ(
        global.RareItemsContainer().GetItemSafe(::tobrins::common::RareItemType::ObstacleReward).Value(), 6);
    EXPECT_EQ(global.RareItemsContainer().GetItemSafe(::tobrins::common::RareItemType::WorkerLimit).Value(),
              4);
    // A plain scroll skips the split and takes its item type from the config.
    Pay(Reward(UniversalRewardType::Scroll, "3"));
    EXPECT_EQ(
        global.RareItemsContainer().GetItemSafe(::tobrins::common::RareItemType::CriticalHitChance).Value(),
        3);
    EXPECT_EQ(analytics.CountOf("scrolls_get"), 3);

    // The same value means two things. Stored, "2" is a number of potions and nothing speeds up;
    // used at once, "5400" is a stretch of seconds sent to the acceleration stream, and the stock
    // stays at 2.
    Pay(Reward(UniversalRewardType::TimePotion, "2", "potion_small"));
    EXPECT_EQ(mode.Shop().ReadOnly().FreeTimeAccelerationAmount().at("potion_small"), 2);
    EXPECT_TRUE(accelerated.empty());
    Pay(Reward(UniversalRewardType::TimePotion, "5400", "potion_small"), true);
    EXPECT_EQ(accelerated, std::vector<std::int64_t>{5400});
    EXPECT_EQ(mode.Shop().ReadOnly().FreeTimeAccelerationAmount().at("potion_small"), 2);

    // This text would make the number parser throw, so getting a payout proves that the formula is
    // skipped for this kind. The temporary kind does evaluate it, as seconds.
    EXPECT_EQ(Pay(Reward(UniversalRewardType::NoAds, "not evaluated"))->ReportedValue, 0);
    EXPECT_EQ(noAds.permanent, 1);
    EXPECT_EQ(Pay(Reward(UniversalRewardType::TemporaryNoAds, "3600"))->ReportedValue, 3600);
    EXPECT_EQ(noAds.temporary, std::vector<std::int64_t>{3600});

    // Daily rewards leave the completion callback uncalled, unlike the kinds paid above, and
    // report 1 without evaluating the formula.
    const int before = issued;
    EXPECT_EQ(Pay(Reward(UniversalRewardType::DailyRewards, "not evaluated", "week"))->ReportedValue, 1);
    EXPECT_EQ(dailyRewards.started, std::vector<std::string>{"week/test/view"});
    EXPECT_EQ(issued, before);
}

TEST_F(RewardPaymentTest, UnsupportedKindsAndAMissingRegionPayNothing) {
    for (const UniversalRewardType type :
         {UniversalRewardType::DynamiteBundle, UniversalRewardType::RequiredSpecificCard,
          UniversalRewardType::Crown, UniversalRewardType::MagicPoint, UniversalRewardType::CollectAll,
          UniversalRewardType::None, static_cast<UniversalRewardType>(99)}) {
        // A message left over from an earlier kind would satisfy the check below, so the log
        // starts empty in each round.
        log_.Clear();
        EXPECT_FALSE(Pay(Reward(type)).has_value());
        EXPECT_TRUE(log_.Contains("Non supported type of reward", LogLevel::Error));
    }
    // The last round's message is still in the log; a kind outside the named ones is reported by
    // its number.
    EXPECT_TRUE(log_.Contains("Non supported type of reward 99", LogLevel::Error));
    EXPECT_EQ(issued, 0);

    // The ticket comes from the region lookup and not from the config's id, "pass_name".
    const std::optional<RewardPayout> pass = Pay(Reward(UniversalRewardType::PremiumPass, "1", "pass_name"));
    ASSERT_TRUE(pass.has_value());
    EXPECT_EQ(pass->ReportedValue, 1);
    EXPECT_EQ(pass->PremiumPassTicket, "ticket.vikings");
    EXPECT_EQ(issued, 1);
    // The lookup is empty for Japan, so the pass is refused with an error and issued stays at 1.
    UniversalRewardConfig elsewhere = Reward(UniversalRewardType::PremiumPass, "1", "pass_name");
    elsewhere.AdventureVisualType = ::tobrins::common::AdventureVisualTypes::Japan;
    EXPECT_FALSE(Pay(elsewhere).has_value());
    EXPECT_TRUE(log_.Contains("RewardSystem> Cannot creat reward with type PremiumPass", LogLevel::Error));
    EXPECT_EQ(issued, 1);
}

// A formula that fails stops the reward before anything is written.
TEST_F(RewardPaymentTest, ABrokenFormulaWritesNothing) {
    // The throw comes from evaluating the formula, ahead of the record, the event and the
    // callback, so there is nothing to undo.
    EXPECT_ANY_THROW(Pay(Reward(UniversalRewardType::Gem, "not a number")));
    EXPECT_EQ(global.HardResource().ReadOnly().Value(), 0);
    EXPECT_EQ(analytics.CountOf("hard_get"), 0);
    EXPECT_EQ(issued, 0);
}

TEST_F(RewardPaymentTest, GetValueAndLevelEvaluateTheFormulas) {
    // The last argument picks how the multiplier is used: false gives 2 x 1.5 = 3, while true
    // rounds 1.5 up to 2 first and gives 4.
    EXPECT_EQ(payment->GetValue(Reward(UniversalRewardType::Gem, "2", "", 1.5F), false), 3);
    EXPECT_EQ(payment->GetValue(Reward(UniversalRewardType::Chest, "2", "", 1.5F), true), 4);
    // The level ignores the multiplier of 3: it is 12, not 36.
    EXPECT_EQ(payment->GetLevel(Reward(UniversalRewardType::Worker, "1", "", 3.0F, "12")), 12);
    // Freezing stores the multiplied result, 10 x 0.7 = 7, as the new formula. Valuing it again
    // must still give 7; a multiplier carried over would cut it to 4.
    const UniversalRewardConfig frozen(Reward(UniversalRewardType::Gem, "10", "", 0.7F), *payment);
    EXPECT_EQ(frozen.ValueFormula, "7");
    EXPECT_EQ(payment->GetValue(frozen, false), 7);
}

}  // namespace
}  // namespace tobrins::meta::rewards
