/*
 * Drives the purchase controller through sales of chests, elixir packs, crystal packs, time
 * potions and missing resources, checking the order of effects as well as the final balances. The
 * fixture wires the controller to services that append text lines to one shared list, so a single
 * comparison shows what was given, what was taken and in which order. Gem, crystal and card
 * balances sit in real containers, and announcements are collected in a separate list. The
 * expected lists repeat the recorded wording exactly, so a change of format in a recorder means
 * changing the tables too.
 */
#include "shop/PurchaseController.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "balance/FreeTimeAccelerationInfo.h"
#include "config/ShopCrystalConfig.h"
#include "config/ShopElixirConfig.h"
#include "config/ShopTimeAccelerationPotionConfig.h"
#include "meta/chests/ChestService.h"
#include "meta/chests/IChestContentInfo.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/ResourceTaker.h"
#include "meta/rewards/ResourceUtility.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "promotions/ShopPromotionsConfig.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/CardResource.h"
#include "userdata/CrystalResource.h"
#include "userdata/FreeChestData.h"
#include "userdata/IReadOnlyResource.h"
#include "userdata/RareItemResource.h"
#include "userdata/ResourceBase.h"
#include "userdata/ResourceData.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::shop {
namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;

// Every call of the purchase's services, in order, as one line each.
using Calls = std::vector<std::string>;

// Notes the gift without calling the base class, so an elixir sale changes no elixir balance here
// and has to be checked through the recorded line.
class RecordingGiver final : public meta::rewards::ResourceGiver {
public:
    explicit RecordingGiver(Calls& calls) : calls_(calls) {}
    void GiveElixir(const userdata::ResourceGiverData& data) override {
        calls_.push_back("elixir " + data.Amount.ToString() + " " + data.Source +
                         (data.IsWithSound ? " sound" : ""));
    }

private:
    Calls& calls_;
};

// Notes the request and then lets the base class carry it out, so both the order and the resulting
// gem balance can be checked.
class RecordingTaker final : public meta::rewards::ResourceTaker {
public:
    RecordingTaker(meta::rewards::ResourceUtility& utility, userdata::ICrystalResourceProvider& crystals,
                   Calls& calls)
        : ResourceTaker(utility), crystals_(crystals), calls_(calls) {}
    void Take(UniversalRewardType type, const BigInteger& amount) override {
        // The crystal balance is read before anything is taken. A line ending in "crystals 7"
        // therefore proves that 7 crystals had already been added when the gems were about to go.
        calls_.push_back("take " + std::to_string(static_cast<int>(type)) + " " + amount.ToString() +
                         " crystals " + crystals_.CrystalReadOnly().Value().ToString());
        ResourceTaker::Take(type, amount);
    }

private:
    userdata::ICrystalResourceProvider& crystals_;
    Calls& calls_;
};

class RecordingChests final : public meta::chests::ChestService {
public:
    explicit RecordingChests(Calls& calls) : calls_(calls) {}
    void AddResourcesAndShowPopup(const std::string& chestId, common::ChestSource source,
                                  const std::optional<config::ChestRewards>& rewards) override {
        // The ending tells whether the caller supplied rewards: "elixir 11" for a chest whose
        // contents were handed over, "rolled" when the argument was empty.
        calls_.push_back("chest " + chestId + " " + std::to_string(static_cast<int>(source)) +
                         (rewards ? " elixir " + rewards->Elixirs.ToString() : " rolled"));
    }

private:
    Calls& calls_;
};

// Rolls name how often they happened, so a test tells a fresh roll from a queued one.
class CountingContent final : public meta::chests::IChestContentInfo {
public:
    config::ChestRewards GetRewards(const std::string&) override {
        config::ChestRewards rewards;
        // The counter rises before it is added, so the first roll gives 1001 and the second 1002.
        // These amounts cannot be confused with the 11 and 22 of the queued chests.
        rewards.Elixirs = BigInteger(1000 + ++rolls);
        return rewards;
    }
    config::ChestState GetChestState(const std::string&) override { return {}; }
    int rolls = 0;
};

// Member order matters here. The recorders keep references to the call list, and the controller is
// given the addresses of the services and configs, so all of these are declared before the
// controller and outlive it. The constructor body then fills the configs through the same objects.
class PurchaseControllerTest : public userdata::test_support::SaverFixture {
protected:
    PurchaseControllerTest() {
        // Drops whatever was logged while the members were being built, so that a test counting
        // warnings counts its own.
        log_.Clear();
        configs.Shop.Chests.insert_or_assign("chest_a", config::ShopChestConfig{"wooden", 10, false});
        // Two slots sell the iron chest, so finding a slot by chest id has more than one match;
        // the table expects chest_b to be the one announced.
        configs.Shop.Chests.insert_or_assign("chest_b", config::ShopChestConfig{"iron", 50, false});
        configs.Shop.Chests.insert_or_assign("chest_c", config::ShopChestConfig{"iron", 60, false});
        configs.Shop.Elixirs.insert_or_assign("elixir_a", config::ShopElixirConfig{{100, 20}});
        configs.Shop.Elixirs.insert_or_assign("elixir_b", config::ShopElixirConfig{{500, 80}});
        config::ShopTimeAccelerationPotionConfig potion;
        potion.AcceleratedSeconds = 3600;
        potion.PriceInGems = 30;
        potion.CanBeAccumulated = true;
        configs.Shop.TimeAccelerationPotions.insert_or_assign("potion_small", potion);
        config::ShopCrystalConfig crystal;
        crystal.Amount = 7;
        crystal.PriceInGems = 40;
        shopPromotions.Crystals.insert_or_assign("crystal_a", crystal);
        freeTime.Initialize();
        SetGems(1000);
        // The time service is not a recorder, so its stream is written into the shared list
        // instead. That puts an acceleration in order with the taker's lines.
        subscriptions.Add(timeAcceleration.AccelerationStream().Subscribe(
            [this](std::int64_t seconds) { calls.push_back("accelerate " + std::to_string(seconds)); }));
        subscriptions.Add(controller.PurchasedStream().Subscribe(
            [this](const PurchaseEvent& event) { events.push_back(event); }));
    }
    // Ends the subscriptions while the lists their callbacks write to still exist.
    ~PurchaseControllerTest() override { subscriptions.Dispose(); }

    // Sets a balance by adding the difference: from 950 to 1000 it adds 50, from 1000 to 25 it
    // adds -975. It goes straight to the resource and not through the taker, so it leaves no line
    // in the call list.
    void SetGems(std::int64_t amount) {
        userdata::ResourceBase& gems = utility.GetResourceReadWrite(UniversalRewardType::Gem);
        gems.IncrementWithoutRedraw(BigInteger(amount) - gems.Value());
    }
    BigInteger Gems() const { return utility.GetResourceReadOnly(UniversalRewardType::Gem).Value(); }

public:
    // Public for the cases of the tables, which reach the fixture by reference.

    state::SpecificConfigContainer configs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    state::UserDataContainer mode{configs, saver_, global, globalConfigs};
    promotions::ShopPromotionsConfig shopPromotions;
    Calls calls;
    meta::rewards::ResourceUtility utility{global, mode};
    RecordingGiver giver{calls};
    RecordingTaker taker{utility, global, calls};
    RecordingChests chests{calls};
    CountingContent content;
    meta::downtime::TimeAccelerationService timeAcceleration;
    balance::FreeTimeAccelerationInfo freeTime{mode.Shop(), configs.Shop};
    std::vector<userdata::FreeChestData> freeChestQueue;
    PurchaseController controller{
        PurchaseController::Services{&giver, &taker, &global, &chests, &content, &timeAcceleration, &freeTime,
                                     [this]() -> std::optional<userdata::FreeChestData> {
                                         // An empty queue answers before anything is recorded,
                                         // which lets a test expect an empty call list when there
                                         // is no chest to open.
                                         if (freeChestQueue.empty()) {
                                             return std::nullopt;
                                         }
                                         // The head is copied before the erase, because a
                                         // reference to the front element would no longer be valid
                                         // afterwards.
                                         userdata::FreeChestData head = freeChestQueue.front();
                                         freeChestQueue.erase(freeChestQueue.begin());
                                         calls.push_back("dequeue " + head.ChestId.value_or("?"));
                                         return head;
                                     },
                                     &configs.Shop, &shopPromotions}};
    std::vector<PurchaseEvent> events;
    platform::reactive::CompositeDisposable subscriptions;
};

// The recorders write enum values as plain numbers, so the expected lines are built from the same
// casts and stay right if the enums are renumbered.
constexpr int Gem = static_cast<int>(UniversalRewardType::Gem);
constexpr int StorePaid = static_cast<int>(common::ChestSource::StorePaid);
constexpr int StoreFree = static_cast<int>(common::ChestSource::StoreFree);

// Builds a queue entry that carries its own rewards, so a test can tell whether these or newly
// rolled ones were handed out.
userdata::FreeChestData QueuedChest(std::string id, std::int64_t elixir) {
    userdata::FreeChestData chest;
    chest.ChestId = std::move(id);
    config::ChestRewards rewards;
    rewards.Elixirs = BigInteger(elixir);
    chest.Rewards = rewards;
    return chest;
}

std::string G(int kind) {
    return std::to_string(kind);
}

// Runs the cases one after another on one fixture. Gems, crystals and both lists are reset for
// each case, but free potion charges are not, so the case that expects no free charge has to stay
// ahead of those that add some.
TEST_F(PurchaseControllerTest, EachKindGivesThenTakesThenAnnouncesItsSlot) {
    struct Case {
        const char* name;
        std::function<void(PurchaseControllerTest&)> buy;
        Calls calls;
        PurchaseEvent event;
        std::int64_t gemsLeft;
    };
    const std::vector<Case> cases{
        {"paid chest: the first slot of that chest",
         [](PurchaseControllerTest& t) {
             // "rolled" in the expected line means that the controller passed no rewards for a
             // paid chest. The price of 50 leaves 950 of the 1000 gems.
             t.controller.PurchaseChest({"iron", BigInteger(50), UniversalRewardType::Gem, false}, false);
         },
         {"chest iron " + G(StorePaid) + " rolled", "take " + G(Gem) + " 50 crystals 0"},
         {PurchaseEventType::Chest, 50, "chest_b"},
         950},
        {"paid chest the shop does not list",
         [](PurchaseControllerTest& t) {
             // A chest without a slot is still sold, with an empty key in its event. The last
             // argument is true here, unlike in the case above, and the chest still arrives
             // without rewards.
             t.controller.PurchaseChest({"golden", BigInteger(5), UniversalRewardType::Gem, false}, true);
         },
         {"chest golden " + G(StorePaid) + " rolled", "take " + G(Gem) + " 5 crystals 0"},
         {PurchaseEventType::Chest, 5, ""},
         995},
        {"elixir pack: the key of this very config",
         [](PurchaseControllerTest& t) {
             // The reference points at the very object held in the config map, and that is how the
             // controller can find its key.
             t.controller.PurchaseResource(t.configs.Shop.Elixirs.at("elixir_b"));
         },
         {"elixir 500 shop sound", "take " + G(Gem) + " 80 crystals 0"},
         {PurchaseEventType::Elixir, 80, "elixir_b"},
         920},
        {"elixir pack equal to a slot but not one of them",
         [](PurchaseControllerTest& t) {
             // The copy has the same amount and price but another address. The sale goes through,
             // yet the key stays empty, so slots are matched by identity and not by equal values.
             const config::ShopElixirConfig copy = t.configs.Shop.Elixirs.at("elixir_a");
             t.controller.PurchaseResource(copy);
         },
         {"elixir 100 shop sound", "take " + G(Gem) + " 20 crystals 0"},
         {PurchaseEventType::Elixir, 20, ""},
         980},
        {"crystal pack found by identity; crystals added before the gems go",
         [](PurchaseControllerTest& t) {
             // No giver line is expected, because crystals go directly onto their resource. The 7
             // in the taker's line is the evidence that they arrived before the 40 gems left.
             t.controller.PurchaseResource(t.shopPromotions.Crystals.at("crystal_a"));
         },
         {"take " + G(Gem) + " 40 crystals 7"},
         {PurchaseEventType::Crystal, 40, "crystal_a"},
         960},
        {"crystal pack copy named by the caller",
         [](PurchaseControllerTest& t) {
             // A copy cannot be found by address, so the event carries the name given by the
             // caller, even though no slot is called crystal_z.
             const config::ShopCrystalConfig copy = t.shopPromotions.Crystals.at("crystal_a");
             t.controller.PurchaseResource(copy, "crystal_z");
         },
         {"take " + G(Gem) + " 40 crystals 7"},
         {PurchaseEventType::Crystal, 40, "crystal_z"},
         960},
        {"time potion without a free charge",
         [](PurchaseControllerTest& t) {
             t.controller.PurchaseTimePotion("potion_small",
                                             t.configs.Shop.TimeAccelerationPotions.at("potion_small"));
         },
         {"accelerate 3600", "take " + G(Gem) + " 30 crystals 0"},
         {PurchaseEventType::TimePotion, 30, "potion_small"},
         970},
        {"time potion on a free charge costs nothing",
         [](PurchaseControllerTest& t) {
             // Of the two charges one is used and one remains. There is no taker line, the event
             // reports a price of 0 and all 1000 gems stay.
             t.freeTime.AddFreeAcceleration("potion_small", 2);
             t.controller.PurchaseTimePotion("potion_small",
                                             t.configs.Shop.TimeAccelerationPotions.at("potion_small"));
             EXPECT_EQ(t.freeTime.RemainingFreeAccelerations("potion_small").Value(), 1);
         },
         {"accelerate 3600"},
         {PurchaseEventType::TimePotion, 0, "potion_small"},
         1000},
        {"free charges do not count for a potion that cannot be accumulated",
         [](PurchaseControllerTest& t) {
             t.freeTime.AddFreeAcceleration("potion_small", 2);
             // The case before leaves a charge behind, so the count is read here instead of being
             // written as a number. What matters is that the purchase does not change it.
             const std::int32_t before = t.freeTime.RemainingFreeAccelerations("potion_small").Value();
             config::ShopTimeAccelerationPotionConfig potion =
                 t.configs.Shop.TimeAccelerationPotions.at("potion_small");
             // The flag is changed on a copy, which leaves the shared config as it was. With it
             // off, the potion costs its 30 gems although charges are available.
             potion.CanBeAccumulated = false;
             t.controller.PurchaseTimePotion("potion_small", potion);
             EXPECT_EQ(t.freeTime.RemainingFreeAccelerations("potion_small").Value(), before);
         },
         {"accelerate 3600", "take " + G(Gem) + " 30 crystals 0"},
         {PurchaseEventType::TimePotion, 30, "potion_small"},
         970},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        events.clear();
        SetGems(1000);
        userdata::CrystalResource& crystals = global.CrystalResource();
        // Adding the negated value brings the balance to zero, for example 7 + (-7). Without this,
        // crystals bought in one case would show up in the taker's lines of the later ones.
        crystals.IncrementWithoutRedraw(-crystals.Value());
        c.buy(*this);
        EXPECT_EQ(calls, c.calls);
        // Has to stop the test on a mismatch, because front() on an empty list is undefined. The
        // cases that follow are then not run.
        ASSERT_EQ(events.size(), 1U);
        EXPECT_EQ(events.front(), c.event);
        EXPECT_EQ(Gems(), BigInteger(c.gemsLeft));
    }
}

// The chest opened is the one at the head of the queue, whatever id the request names. Without an
// ad it keeps its queued 11 elixir; with one, the queued 22 gives way to the first roll, 1000 + 1
// = 1001. Both events report the price of 15, though no gems are spent.
TEST_F(PurchaseControllerTest, FreeChestOpensTheQueuedChestWithItsRewardsOrAFreshRollAfterAnAd) {
    freeChestQueue = {QueuedChest("iron", 11), QueuedChest("wooden", 22)};

    controller.PurchaseChest({"shown", BigInteger(15), UniversalRewardType::Gem, true}, false);
    controller.PurchaseChest({"shown", BigInteger(15), UniversalRewardType::Gem, true}, true);

    EXPECT_EQ(calls, (Calls{"dequeue iron", "chest iron " + G(StoreFree) + " elixir 11", "dequeue wooden",
                            "chest wooden " + G(StoreFree) + " elixir 1001"}));
    EXPECT_EQ(events, (std::vector<PurchaseEvent>{{PurchaseEventType::FreeChest, 15, "1"},
                                                  {PurchaseEventType::FreeChest, 15, "1"}}));
    EXPECT_EQ(Gems(), BigInteger(1000));
}

TEST_F(PurchaseControllerTest, PriceAboveTheBalanceBuysNothingAndIsLogged) {
    // 25 lies below all four prices tried here: 50, 80, 40 and 30.
    SetGems(25);
    controller.PurchaseChest({"iron", BigInteger(50), UniversalRewardType::Gem, false}, false);
    controller.PurchaseResource(configs.Shop.Elixirs.at("elixir_b"));
    controller.PurchaseResource(shopPromotions.Crystals.at("crystal_a"));
    controller.PurchaseTimePotion("potion_small", configs.Shop.TimeAccelerationPotions.at("potion_small"));

    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Gems(), BigInteger(25));
    EXPECT_EQ(global.CrystalReadOnly().Value(), BigInteger(0));
    // One warning for each of the four refused purchases.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Warning), 4U);
    EXPECT_TRUE(log_.Contains("Time potion not bought"));

    // A price the balance covers exactly goes through.
    SetGems(30);
    controller.PurchaseTimePotion("potion_small", configs.Shop.TimeAccelerationPotions.at("potion_small"));
    EXPECT_EQ(Gems(), BigInteger(0));
    // The list was empty after the refusals, so this one event belongs to the potion bought with
    // exactly 30 gems.
    EXPECT_EQ(events.size(), 1U);
}

// The ad flag is set, yet nothing is rolled: without a queued chest the purchase ends before the
// content is asked for rewards.
TEST_F(PurchaseControllerTest, EmptyFreeChestQueueBuysNothing) {
    controller.PurchaseChest({"shown", BigInteger(15), UniversalRewardType::Gem, true}, true);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(content.rolls, 0);
}

// Covers buying several missing resources at one total price. The price is checked before anything
// is handed out, so the list is either paid for as a whole or left alone.
TEST_F(PurchaseControllerTest, AbsentResourcesAreGivenForTheirPriceOnlyWhenTheGemsReachIt) {
    userdata::ResourceData& resources = mode.Resource().ReadWrite();
    userdata::CardResource& card = resources.Cards.GetItemSafe("miner");
    userdata::RareItemResource scrolls;
    userdata::ResourceBase& crystals = global.CrystalResource();
    // The entries point at the live resources, so the balances checked below are the ones the
    // controller changes directly.
    const BuyAbsentResourcesPriceProvider::AbsentResources absent{
        {&card, BigInteger(3)}, {&resources.Elixirs, BigInteger(250)}, {&crystals, BigInteger(7)}};

    // One gem short: nothing is given or taken.
    SetGems(12);
    EXPECT_FALSE(controller.PurchaseAbsentResources(absent, BigInteger(13)));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(card.Value(), BigInteger(0));
    EXPECT_EQ(crystals.Value(), BigInteger(0));
    EXPECT_EQ(Gems(), BigInteger(12));

    // Exactly the balance: elixir through the giver, copies and crystals straight onto their
    // resources, then the gems, leaving none.
    SetGems(13);
    EXPECT_TRUE(controller.PurchaseAbsentResources(absent, BigInteger(13)));
    // Only elixir shows up as a gift, since the card and the crystals are raised on their own
    // resources. The 7 shows that the crystals were there before the 13 gems were taken.
    EXPECT_EQ(calls, (Calls{"elixir 250 buy_absent sound", "take " + G(Gem) + " 13 crystals 7"}));
    EXPECT_EQ(card.Value(), BigInteger(3));
    EXPECT_EQ(Gems(), BigInteger(0));
    // This kind of purchase is reported by the return value and sends nothing to the purchase
    // stream.
    EXPECT_TRUE(events.empty());

    // A kind that is not sold is logged and not given.
    SetGems(5);
    log_.Clear();
    // The answer is still true, because it says that the 5 gems cover the price of 0 and not that
    // every entry was given.
    EXPECT_TRUE(controller.PurchaseAbsentResources({{&scrolls, BigInteger(4)}}, BigInteger(0)));
    EXPECT_EQ(scrolls.Value(), BigInteger(0));
    EXPECT_TRUE(log_.Contains("Unsupported absent resource type"));
}

TEST(PurchaseEventTypeTest, AnalyticsNumbersAreTheKindsOwnAndZeroForOthers) {
    // There is no fixture here to capture the log, so the capture has to be in place before the
    // first conversion.
    platform::log::ScopedLogCapture log;
    const std::vector<std::pair<PurchaseEventType, std::int32_t>> cases{
        {PurchaseEventType::Elixir, 1},         {PurchaseEventType::TimePotion, 2},
        {PurchaseEventType::FreeChest, 3},      {PurchaseEventType::Chest, 4},
        {PurchaseEventType::Crystal, 5},        {PurchaseEventType::Undefined, 0},
        {static_cast<PurchaseEventType>(9), 0},
    };
    for (const auto& [type, expected] : cases) {
        EXPECT_EQ(PurchaseEventTypeExtensions::ToAnalytics(type), expected);
    }
    // Two errors for seven conversions: Undefined and the unnamed value 9 are logged and turned
    // into 0, while the five known kinds log nothing.
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 2U);
    EXPECT_TRUE(log.Contains("Unknown PurchaseEventType: Undefined"));
    EXPECT_TRUE(log.Contains("Unknown PurchaseEventType: 9"));
}

}  // namespace
}  // namespace tobrins::shop
