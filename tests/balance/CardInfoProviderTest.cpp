/*
 * Checks what the provider computes from the card configs and the player's cards: bonus sums,
 * upgrade costs, collections, random draws and the view of a card. SetCards replaces the configs,
 * Hold and HoldElixir write the player's side, and provider_ reads both at each call, so tests
 * change either one and ask again. A card's level also carries its state: -1 is locked, 0 is not
 * found yet, 1 and up is found. Most of the expected numbers come from the Rare cost list set in
 * the fixture's constructor.
 */
#include "balance/CardInfoProvider.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "common/CardTypeExtensions.h"
#include "common/RarityTypeExtensions.h"
#include "userdata/CardResource.h"
#include "userdata/ResourceBase.h"
#include "userdata/ResourceData.h"

namespace tobrins::balance {
namespace {

using common::CardType;
using common::RarityType;
using platform::numeric::BigInteger;

// The default gives one parameter of 1, for tests in which the card's effect does not matter.
config::CardConfig Card(std::string id, CardType type, RarityType rarity,
                        std::vector<float> parameters = {1}) {
    config::CardConfig card;
    card.Id = std::move(id);
    card.Type = type;
    card.Rarity = rarity;
    card.Parameters = std::move(parameters);
    return card;
}

// provider_ is initialised before the constructor's body fills the costs and rewards, so it has to
// read configs_ live; a provider that copied the lists when built would miss these entries.
class CardInfoProviderTest : public test_support::EngineFixture {
protected:
    CardInfoProviderTest() {
        // Upgrade level 0 (reaching level 1) takes one copy; max level 5.
        configs_.CardsUpgradeCosts.insert_or_assign(
            RarityType::Rare,
            std::vector<config::CardUpgradeCostConfig>{{0, 1}, {10, 2}, {20, 4}, {40, 8}, {80, 16}});
        // Indexed by level as well, but with two entries, so higher levels have no reward of their
        // own.
        configs_.CardsUpgradeRewards.insert_or_assign(
            RarityType::Rare,
            std::vector<config::CardsUpgradeRewardConfig>{{BigInteger(5)}, {BigInteger(7)}});
    }

    void SetCards(std::vector<config::CardConfig> cards) {
        // Assigns into the existing object, which keeps whatever provider_ was given in place.
        configs_.Cards = config::CardsConfig(std::move(cards));
    }
    void Hold(const std::string& id, std::int32_t level, std::int32_t copies = 0) {
        // A card the player has no record of gets one here; a test that needs a missing record
        // leaves out this call.
        auto& card = UserData().Resource().ReadWrite().Cards.GetItemSafe(id);
        card.Level = level;
        card.SetValue(BigInteger(copies));
    }
    void HoldElixir(std::int32_t elixir) {
        UserData().Resource().ReadWrite().Elixirs.SetValue(BigInteger(elixir));
    }

    CardInfoProvider provider_{UserData().Resource(), GlobalUserData(), configs_.Cards,
                               configs_.CardsUpgradeCosts, configs_.CardsUpgradeRewards};
};

TEST_F(CardInfoProviderTest, TheSummedParameterTakesFoundCardsAtTheirLevelClamped) {
    SetCards({Card("one", CardType::WorkerLimit, RarityType::Common, {1, 2, 3}),
              Card("past", CardType::WorkerLimit, RarityType::Rare, {10, 20}),
              Card("unfound", CardType::WorkerLimit, RarityType::Rare, {100}),
              Card("locked", CardType::WorkerLimit, RarityType::Rare, {1000}),
              Card("other", CardType::Dynamite, RarityType::Rare, {5}),
              Card("absent", CardType::WorkerLimit, RarityType::Epic, {7})});
    Hold("one", 1);
    Hold("past", 9);
    Hold("unfound", 0);
    Hold("locked", -1);
    Hold("other", 1);
    // Level n takes parameter n - 1, and a level past the list takes the last one: `one` gives 1
    // and `past`, at level 9 of 2, gives 20, together 21. The cards at level 0 and -1 add nothing.
    EXPECT_FLOAT_EQ(provider_.CalculateParameter(CardType::WorkerLimit), 21);
    // A configured card without a record adds nothing either, but is logged together with the ids
    // the player does have, in the order they were first held.
    EXPECT_TRUE(
        log_.Contains("PRUVO2-1525 user data cards don't contain card with id absent. User data contains "
                      "ids one, past, unfound, locked, other",
                      platform::log::LogLevel::Error));
    EXPECT_FLOAT_EQ(provider_.CalculateParameter(CardType::Dynamite), 5);
}

TEST_F(CardInfoProviderTest, TheMultipliedParameterIsAtLeastOneForEachRarity) {
    const std::vector<config::CardConfig> cards{Card("c1", CardType::Dynamite, RarityType::Common, {2}),
                                                Card("u1", CardType::Dynamite, RarityType::Uncommon, {3}),
                                                Card("r1", CardType::Dynamite, RarityType::Rare, {50})};
    SetCards(cards);
    for (const auto& card : cards) {
        Hold(card.Id, 0);
    }
    // With no card found the product stays at the neutral 1, so multiplying by it changes nothing.
    EXPECT_FLOAT_EQ(provider_.CalculateParameter_Multiple(cards), 1);
    Hold("c1", 1);
    EXPECT_FLOAT_EQ(provider_.CalculateParameter_Multiple(cards), 2);
    Hold("u1", 1);
    Hold("r1", 1);
    // 2 * 3 = 6: the 50 of the found Rare card does not enter the product.
    EXPECT_FLOAT_EQ(provider_.CalculateParameter_Multiple(cards), 6);
}

TEST_F(CardInfoProviderTest, ShaftCardsAreTheShaftsManagersByRarity) {
    // Configured with the Rare card first, so the result below shows sorting by rarity and not the
    // order of the configs.
    SetCards({Card("rare", CardType::FirstShaftManager, RarityType::Rare),
              Card("other", CardType::SecondShaftManager, RarityType::Common),
              Card("common", CardType::FirstShaftManager, RarityType::Common)});
    const auto cards =
        provider_.GetCardsForShaft(common::CardTypeExtensions::CardToShaft().at(CardType::FirstShaftManager));
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].Id, "common");
    EXPECT_EQ(cards[1].Id, "rare");
}

TEST_F(CardInfoProviderTest, UpgradesWalkTheLevelCostsFromTheCardsLevel) {
    SetCards({Card("r", CardType::Dynamite, RarityType::Rare),
              Card("nf", CardType::Dynamite, RarityType::Rare),
              Card("max", CardType::Dynamite, RarityType::Rare)});
    Hold("r", 2, 5);
    Hold("nf", 0, 3);
    Hold("max", 5, 3);
    HoldElixir(25);

    // The fields are copies held, copies needed and elixir price. Level 2 reads entry 2, {20, 4},
    // hence {5, 4, 20}.
    EXPECT_EQ(provider_.GetCardUpgradeInfo("r"), (CardInfoProvider::UpgradeInfo{5, 4, 20}));
    // A card not found yet answers zeros, just like one at its top level.
    EXPECT_EQ(provider_.GetCardUpgradeInfo("nf"), CardInfoProvider::UpgradeInfo{});
    // False as the last argument skips the test of the card's state, so entry 0 is read: 1 copy
    // and no elixir.
    EXPECT_EQ(provider_.GetCardUpgradeInfoForLevel("nf", 0, false), (CardInfoProvider::UpgradeInfo{3, 1, 0}));
    EXPECT_EQ(provider_.GetCardUpgradeInfo("max"), CardInfoProvider::UpgradeInfo{});

    // From level 2 to 4 takes 4 + 8 = 12 copies and 20 + 40 = 60 elixir. With 5 and 25 held, -7
    // and -35 remain; a negative rest is a shortage, copies first, elixir second.
    EXPECT_EQ(provider_.TryGetRemainingResourcesAfterUpgrade("r", 4),
              (CardInfoProvider::Resources{BigInteger(-7), BigInteger(-35)}));
    EXPECT_FALSE(provider_.TryGetRemainingResourcesAfterUpgrade("nf", 1).has_value());
    EXPECT_FALSE(provider_.TryGetRemainingResourcesAfterUpgrade("", 1).has_value());

    struct Case {
        std::int32_t target;
        bool cards;
        bool elixir;
        bool both;
    };
    // Target 3 costs 4 copies and 20 elixir, which 5 and 25 cover. Target 4 needs 12 and 60, and
    // target 6 lies past the end of the cost list, where each question is answered with no.
    for (const Case& row :
         {Case{3, true, true, true}, Case{4, false, false, false}, Case{6, false, false, false}}) {
        SCOPED_TRACE(row.target);
        EXPECT_EQ(provider_.HasEnoughCardToUpgrade("r", row.target), row.cards);
        EXPECT_EQ(provider_.HasEnoughElixirsToUpgrade("r", row.target), row.elixir);
        EXPECT_EQ(provider_.CanBeUpgradedToLevel("r", row.target), row.both && row.target <= 5);
    }
    // Level 1 costs no elixir at all, so it is the card's state that refuses here, not the price.
    EXPECT_FALSE(provider_.HasEnoughElixirsToUpgrade("nf", 1));
    EXPECT_FALSE(provider_.CanBeUpgradedToLevel("max", 6)) << "no level past the highest can be bought";

    // The same sums as the remaining resources with the sign turned round: what is missing is
    // positive.
    EXPECT_EQ(provider_.GetMissingResourcesToUpgrade("r", 4),
              (CardInfoProvider::Resources{BigInteger(7), BigInteger(35)}));
    // The cost of 1 copy and 0 elixir less the 3 and 25 held gives -2 and -25; below zero means a
    // surplus.
    EXPECT_EQ(provider_.GetMissingResourcesToUpgrade("nf", 1),
              (CardInfoProvider::Resources{BigInteger(-2), BigInteger(-25)}))
        << "without the state test a card not found yet is walked too";

    // Exactly the price is enough: an upgrade that leaves nothing over is still offered.
    Hold("r", 2, 4);
    HoldElixir(20);
    // 4 - 4 and 20 - 20 both leave 0, so the comparison has to admit equality.
    EXPECT_TRUE(provider_.HasEnoughCardToUpgrade("r", 3));
    EXPECT_TRUE(provider_.HasEnoughElixirsToUpgrade("r", 3));
    EXPECT_TRUE(provider_.CanBeUpgradedToLevel("r", 3));
}

// The top level is where the upgrade info turns to zeros; past it (a save from a longer cost list,
// a hand-edited level) every read stays inside the lists and still answers the top.
TEST_F(CardInfoProviderTest, TheTopLevelAndEveryLevelPastItHaveNothingToBuy) {
    // Three parameters for five levels: the top level already lies past the parameter list, so its
    // index needs a limit separate from that of the costs.
    SetCards({Card("r", CardType::Dynamite, RarityType::Rare, {1, 2, 3}),
              Card("bare", CardType::Dynamite, RarityType::Epic)});
    struct Case {
        std::int32_t level;
        bool isTop;
    };
    for (const Case& row : {Case{-1, false}, Case{0, false}, Case{4, false}, Case{5, true}, Case{6, true},
                            Case{1000, true}, Case{std::numeric_limits<std::int32_t>::max(), true}}) {
        SCOPED_TRACE(row.level);
        // Plenty of both: all five upgrades together take 31 copies and 150 elixir, so a refusal
        // below can come from the level alone.
        Hold("r", row.level, 50);
        HoldElixir(1000);
        EXPECT_EQ(provider_.IsAtTopLevel("r"), row.isTop);
        if (row.isTop) {
            EXPECT_EQ(provider_.GetCardUpgradeInfo("r"), CardInfoProvider::UpgradeInfo{});
            EXPECT_EQ(provider_.GetCardUpgradeInfoForLevel("r", row.level, false),
                      CardInfoProvider::UpgradeInfo{});
            // Adding 1 to the largest int32 would overflow, which is undefined for signed numbers,
            // so that row asks for its own level.
            const std::int32_t next =
                row.level < std::numeric_limits<std::int32_t>::max() ? row.level + 1 : row.level;
            EXPECT_FALSE(provider_.CanBeUpgradedToLevel("r", next));
            // Levels from 5 up lie past both the three parameters and the two rewards; the calls
            // must still return instead of throwing.
            EXPECT_NO_THROW(provider_.GetCardParameterInfo("r"));
            EXPECT_NO_THROW(provider_.GetCardUpgradeCrystalReward("r"));
        }
    }
    Hold("bare", 1, 50);
    EXPECT_TRUE(provider_.IsAtTopLevel("bare")) << "a rarity without upgrade costs has no level to buy";
    // An id with neither config nor record counts as being at the top, so no upgrade is offered
    // for it.
    EXPECT_TRUE(provider_.IsAtTopLevel("unknown"));
}

// What the next level lacks, as the offer to buy it names it: the card's own copies first, then the
// elixir, each only when short; nothing for a card at its top or one the records lack.
TEST_F(CardInfoProviderTest, TheNextLevelsAbsentResourcesAreTheCardsCopiesAndTheElixir) {
    SetCards(
        {Card("r", CardType::Dynamite, RarityType::Rare), Card("max", CardType::Dynamite, RarityType::Rare)});
    Hold("max", 5, 3);
    // The expected resources are given as addresses inside this object, so the answer has to point
    // at the player's own resources and not at copies. The entry for `r` is created while the
    // table is built, and later calls of Hold must leave it at the same address.
    userdata::ResourceData& held = UserData().Resource().ReadWrite();
    struct Case {
        std::int32_t copies;
        std::int32_t elixir;
        std::vector<std::pair<userdata::ResourceBase*, std::int64_t>> absent;
    };
    // Level 3 takes 4 copies and 20 elixir.
    const std::vector<Case> cases{
        {1, 25, {{&held.Cards.GetItemSafe("r"), 3}}},
        {1, 5, {{&held.Cards.GetItemSafe("r"), 3}, {&held.Elixirs, 15}}},
        {4, 5, {{&held.Elixirs, 15}}},
        {4, 20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.copies) + " copies, " + std::to_string(c.elixir) + " elixir");
        Hold("r", 2, c.copies);
        HoldElixir(c.elixir);
        // With 1 copy and 5 elixir the card lacks 4 - 1 = 3 copies and 20 - 5 = 15 elixir. Holding
        // exactly 4 and 20 leaves the list empty.
        const CardInfoProvider::AbsentResources absent = provider_.GetAbsentResourcesForCardUpgrade("r");
        // Ends the test on a different length, since the loop indexes both lists with one counter.
        ASSERT_EQ(absent.size(), c.absent.size());
        for (std::size_t i = 0; i < absent.size(); ++i) {
            EXPECT_EQ(absent[i].first, c.absent[i].first) << i;
            EXPECT_EQ(absent[i].second, BigInteger(c.absent[i].second)) << i;
        }
    }
    EXPECT_TRUE(provider_.GetAbsentResourcesForCardUpgrade("max").empty());
    EXPECT_TRUE(provider_.GetAbsentResourcesForCardUpgrade("unknown").empty());

    // The reverse lookup, from a record to its id. A resource that is not among the player's cards
    // has no id, even though it is a valid object.
    EXPECT_EQ(provider_.GetCardId(held.Cards.GetItemSafe("max")), std::optional<std::string>("max"));
    const userdata::CardResource foreign;
    EXPECT_EQ(provider_.GetCardId(foreign), std::nullopt);
}

TEST_F(CardInfoProviderTest, ResourcesToUpgradeAndTheCardsEverPutIn) {
    // The start level is included and the target is not: 0 to 1 reads entry 0 alone, while 1 to 4
    // adds entries 1 to 3, 2 + 4 + 8 = 14 copies and 10 + 20 + 40 = 70 elixir.
    EXPECT_EQ(provider_.GetResourcesToUpgrade(RarityType::Rare, 0, 1),
              (CardInfoProvider::Resources{BigInteger(1), BigInteger(0)}));
    EXPECT_EQ(provider_.GetResourcesToUpgrade(RarityType::Rare, 1, 4),
              (CardInfoProvider::Resources{BigInteger(14), BigInteger(70)}));

    const auto card = Card("r", CardType::Dynamite, RarityType::Rare);
    SetCards({card});
    Hold("r", 1, 5);
    // At level 1 the total is just the 5 held: the single copy of entry 0 is not counted.
    EXPECT_EQ(provider_.GetCardsTotal(card), BigInteger(5));
    Hold("r", 3, 5);
    // Level 3 adds the copies spent on entries 1 and 2: 5 + 2 + 4 = 11.
    EXPECT_EQ(provider_.GetCardsTotal(card), BigInteger(11));
}

TEST_F(CardInfoProviderTest, CrystalRewardsWaitForTheMagicLevel) {
    SetCards({Card("r", CardType::Dynamite, RarityType::Rare)});
    Hold("r", 1);
    // The card is at level 1 and has a reward, but while the magic level is locked the answer is
    // 0.
    EXPECT_EQ(provider_.GetCardUpgradeCrystalReward("r"), BigInteger(0));
    GlobalUserData().MechanicsData().ReadWrite().IsMagicLevelLocked.SetValue(false);
    // Without a level argument the card's own is used, so level 1 reads the second reward, 7; the
    // explicit 0 below reads the first, 5.
    EXPECT_EQ(provider_.GetCardUpgradeCrystalReward("r"), BigInteger(7));
    EXPECT_EQ(provider_.GetCardUpgradeCrystalReward("r", 0), BigInteger(5));
}

TEST_F(CardInfoProviderTest, CollectionsByRarityCountFoundCards) {
    SetCards({Card("a", CardType::Dynamite, RarityType::Rare),
              Card("b", CardType::Dynamite, RarityType::Rare), Card("c", CardType::Wizard, RarityType::Rare),
              Card("d", CardType::Wizard, RarityType::Common),
              Card("e", CardType::WorkerLimit, RarityType::Rare)});
    Hold("a", 1);
    Hold("b", 2);
    Hold("c", 0);
    Hold("d", 1);
    Hold("e", -1);
    auto& cards = UserData().Resource().ReadWrite().Cards;
    // The sums use this counter, which is separate from the copies that Hold sets.
    cards.GetItemSafe("a").CumulativeValue = 3;
    cards.GetItemSafe("b").CumulativeValue = 4;
    cards.GetItemSafe("c").CumulativeValue = 100;

    const auto cumulative = provider_.GetCumulativeCardsValueByRarity(RarityType::Rare);
    // `a` and `b` are found and share a type: 3 + 4 = 7. `c` is not found, so its 100 is left out
    // and its type has no entry at all.
    EXPECT_EQ(cumulative, (std::map<CardType, BigInteger>{{CardType::Dynamite, BigInteger(7)}}));
    const auto levels = provider_.GetCardsLevelByRarity(RarityType::Rare);
    // Here cards that are locked or not found count too. Dynamite has two Rare cards, at levels 1
    // and 2, and the 1 of `a` is what is reported.
    EXPECT_EQ(levels, (std::map<CardType, std::int32_t>{
                          {CardType::Dynamite, 1}, {CardType::Wizard, 0}, {CardType::WorkerLimit, -1}}));

    std::set<std::string> found;
    for (const auto& card : provider_.GetFoundAndNotFoundCards()) {
        found.insert(card.Id);
    }
    // Spans all rarities; `e` is left out because it is locked.
    EXPECT_EQ(found, (std::set<std::string>{"a", "b", "c", "d"}));
}

TEST_F(CardInfoProviderTest, ARandomCardIsDrawnAmongTheAvailableOnesOfTheRarity) {
    SetCards({Card("a", CardType::Dynamite, RarityType::Rare), Card("b", CardType::Wizard, RarityType::Rare),
              Card("locked", CardType::WorkerLimit, RarityType::Rare),
              Card("epic", CardType::Dynamite, RarityType::Epic),
              Card("c", CardType::Dynamite, RarityType::Common)});
    Hold("a", 1);
    Hold("b", 0);
    Hold("locked", -1);
    Hold("epic", -1);
    Hold("c", 1);
    std::set<std::string> drawn;
    // `b` is at level 0 and may be drawn as well. If both are equally likely, 64 draws miss one of
    // them with a chance of 1 in 2^63, so the test does not fail by luck. An empty answer would
    // show up in the set as "none".
    for (int i = 0; i < 64; ++i) {
        drawn.insert(provider_.GetRandomCardId(RarityType::Rare).value_or("none"));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b"}));
    EXPECT_FALSE(log_.Contains("There are no cards", platform::log::LogLevel::Error));

    // The only Epic card is locked, yet it is returned, and the error logged with it lists the
    // available cards of every rarity.
    EXPECT_EQ(provider_.GetRandomCardId(RarityType::Epic), "epic")
        << "none available: any card of the rarity";
    EXPECT_TRUE(
        log_.Contains("There are no cards with required rarity available.\n{\n  \"rarity\": \"Epic\",\n"
                      "  \"availableCards\": [\n    \"a\",\n    \"b\",\n    \"c\"\n  ]\n}",
                      platform::log::LogLevel::Error));

    log_.Clear();
    // With no card of that rarity in the configs there is nothing to fall back on: the result is
    // empty and the message is a different one.
    EXPECT_EQ(provider_.GetRandomCardId(RarityType::Mythical), std::nullopt);
    EXPECT_TRUE(log_.Contains("no card config of rarity Mythical", platform::log::LogLevel::Error));
}

TEST_F(CardInfoProviderTest, ARandomCardsStandInShowsItsRarityAndIsNeverFound) {
    // No cards are set up in this test: the model is built from the rarity alone, and its icon and
    // background names are made from the rarity's name token.
    const CardViewModel model = provider_.GetRandomCardViewModel(RarityType::Rare);
    EXPECT_EQ(model.Id, "Random");
    EXPECT_EQ(model.Rarity, RarityType::Rare);
    EXPECT_EQ(model.NameToken, common::RarityTypeExtensions::NameToken(RarityType::Rare));
    EXPECT_EQ(model.Icon, "random_card_" + model.NameToken);
    EXPECT_EQ(model.CardBackground, "card_rarity_title_" + model.NameToken);
    EXPECT_EQ(model.State, userdata::LockingState::NotFound);
    EXPECT_EQ(model.NotFoundLocaleKey, "PromotionCardRandomReward_RandomText");
    EXPECT_EQ(model.LockedTextToken, "CardLockedText");
    EXPECT_FALSE(model.IsClickable);
    EXPECT_TRUE(model.HideShadowAnyway);
    EXPECT_TRUE(model.IsLockedTextVisible);
    // The second argument is true when left out, as above; false turns the locked text off.
    EXPECT_FALSE(provider_.GetRandomCardViewModel(RarityType::Rare, false).IsLockedTextVisible)
        << "outside the main game";
}

TEST_F(CardInfoProviderTest, TheNewMarkerShowsForUnseenCardsOfMarkedRarities) {
    SetCards({Card("rare", CardType::Dynamite, RarityType::Rare),
              Card("common", CardType::Wizard, RarityType::Common),
              Card("seen", CardType::WorkerLimit, RarityType::Epic),
              Card("locked", CardType::Dynamite, RarityType::Epic)});
    Hold("rare", 0);
    Hold("common", 1);
    Hold("seen", 1);
    Hold("locked", -1);
    UserData().Resource().ReadWrite().Cards.GetItemSafe("seen").IsInfoShowed = true;
    // A card at level 0 can already carry the marker. `common` is unseen too but its rarity has
    // none, and a locked card shows none.
    EXPECT_TRUE(provider_.IsNewMarkerVisible("rare"));
    EXPECT_FALSE(provider_.IsNewMarkerVisible("common"));
    EXPECT_FALSE(provider_.IsNewMarkerVisible("seen"));
    EXPECT_FALSE(provider_.IsNewMarkerVisible("locked"));

    // It takes both a Magical card and level 0: the same rarity at level 2 and a Rare card at
    // level 0 stay in colour.
    EXPECT_TRUE(CardInfoProvider::IsCardGrayedOut(RarityType::Magical, 0));
    EXPECT_FALSE(CardInfoProvider::IsCardGrayedOut(RarityType::Magical, 2));
    EXPECT_FALSE(CardInfoProvider::IsCardGrayedOut(RarityType::Rare, 0));
}

}  // namespace
}  // namespace tobrins::balance

namespace tobrins::balance {
namespace {

// What a card view draws, from the player's card: its state, its level (0 for a locked one), the
// copies held and needed and the elixir of its next upgrade, and the looks its type and rarity give.
TEST_F(CardInfoProviderTest, TheViewModelDrawsTheCardAsThePlayerHoldsIt) {
    SetCards({Card("rare", CardType::WorkerLimit, RarityType::Rare),
              Card("top", CardType::WorkerLimit, RarityType::Rare),
              Card("wizard", CardType::Wizard, RarityType::Magical),
              Card("locked", CardType::WorkerLimit, RarityType::Rare)});
    Hold("rare", 2, 3);
    Hold("top", 5, 9);
    Hold("wizard", 0);
    Hold("locked", -1);
    HoldElixir(70);
    struct Case {
        const char* id;
        userdata::LockingState state;
        std::int32_t level;
        bool isMaxLevel;
        bool isClickable;
        bool isGrayedOut;
        bool inAdventure;
    };
    // `wizard` counts as being at its maximum although it is not found, because its rarity has no
    // upgrade costs here. It can be clicked all the same; `locked` cannot, and its level of -1 is
    // shown as 0.
    for (const Case& test : {Case{"rare", userdata::LockingState::Found, 2, false, true, false, false},
                             Case{"top", userdata::LockingState::Found, 5, true, true, false, false},
                             Case{"wizard", userdata::LockingState::NotFound, 0, true, true, true, true},
                             Case{"locked", userdata::LockingState::Locked, 0, false, false, false, false}}) {
        SCOPED_TRACE(test.id);
        const CardViewModel model = provider_.GetCardViewModel(test.id);
        // The view has to agree with the upgrade info. For `top` that means zeros, even though the
        // player holds 9 copies.
        const CardInfoProvider::UpgradeInfo upgrade = provider_.GetCardUpgradeInfo(test.id);
        EXPECT_EQ(model.Id, test.id);
        EXPECT_EQ(model.State, test.state);
        EXPECT_EQ(model.Level, test.level);
        EXPECT_EQ(model.IsMaxLevel, test.isMaxLevel);
        EXPECT_EQ(model.IsClickable, test.isClickable);
        EXPECT_EQ(model.IsCardGrayedOut, test.isGrayedOut);
        EXPECT_EQ(model.AvailableInAdventure, test.inAdventure);
        EXPECT_EQ(model.ResourceCurrent, BigInteger(upgrade.CurrentCards));
        EXPECT_EQ(model.ResourceTarget, BigInteger(upgrade.TargetCards));
        EXPECT_EQ(model.ElixirTarget, BigInteger(upgrade.UpgradePrice));
        EXPECT_EQ(model.ElixirCurrent, BigInteger(70));
        EXPECT_EQ(model.NameToken, "card_name_" + std::string(test.id));
        // The key depends on the card's type. In this table the cards available in the adventure
        // are exactly the Wizard ones, so that flag picks the type.
        EXPECT_EQ(model.NotFoundDescriptionLocaleKey,
                  CardInfoProvider::GetCardNotFoundDescriptionLocaleKey(
                      test.inAdventure ? CardType::Wizard : CardType::WorkerLimit));
    }
    const CardViewModel rare = provider_.GetCardViewModel("rare");
    // Fixed numbers, because the loop compares two methods of the provider and would miss an error
    // they share. Level 2 reads entry 2: 4 copies and 20 elixir.
    EXPECT_EQ(rare.ResourceCurrent, BigInteger(3));
    EXPECT_EQ(rare.ResourceTarget, BigInteger(4));
    EXPECT_EQ(rare.ElixirTarget, BigInteger(20));
    // Unlike IsAtTopLevel, which answers for an unknown id, the view throws.
    EXPECT_THROW(provider_.GetCardViewModel("ghost"), std::out_of_range);
}

// In the main game a locked card names the level that unlocks it, and only a locked one is asked
// for it; without a source (a live event) no card shows a locked text.
TEST_F(CardInfoProviderTest, ALockedCardNamesItsUnlockLevelWhenTheModeHasOne) {
    SetCards({Card("rare", CardType::WorkerLimit, RarityType::Rare),
              Card("locked", CardType::WorkerLimit, RarityType::Rare)});
    Hold("rare", 2, 3);
    Hold("locked", -1);
    EXPECT_FALSE(provider_.GetCardViewModel("locked").IsLockedTextVisible);
    EXPECT_EQ(provider_.GetCardViewModel("locked").UnlockLevel, 0);

    std::vector<std::string> asked;
    // The source captures `asked` by reference while provider_ belongs to the fixture and outlives
    // it, so the provider must not ask again once the test's body has ended.
    provider_.SetUnlockLevelSource([&asked](const std::string& id) {
        asked.push_back(id);
        return 6;
    });
    const CardViewModel locked = provider_.GetCardViewModel("locked");
    EXPECT_TRUE(locked.IsLockedTextVisible);
    EXPECT_EQ(locked.UnlockLevel, 6);
    EXPECT_EQ(locked.LockedTextToken, "CardLockedText");
    EXPECT_EQ(provider_.GetCardViewModel("rare").UnlockLevel, 0);
    // One entry in all: a single view of the locked card asks once, and the view of `rare` does
    // not ask.
    EXPECT_EQ(asked, std::vector<std::string>{"locked"});
}

}  // namespace
}  // namespace tobrins::balance
