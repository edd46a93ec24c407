/*
 * Checks what chest openings give, what a chest's state promises and how that state becomes
 * display rows. A shared fixture builds a card set, one chest and a chain of providers over the
 * formula engine. Each test then rewrites the chest's formulas as text, opens the chest through
 * the service and compares rewards, drop histories and log messages. The service is built on the
 * first Service() call, so whatever it takes at construction has to be set before that call. Drop
 * histories live in the user data and carry over from one opening to the next, which is why tests
 * clear them between cases. The row tests at the end need no fixture, since the rows come from
 * static functions over a state filled by hand.
 */
#include "balance/ChestContentInfoService.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "balance/ChestFormulaInfo.h"
#include "balance/FormulaTestSupport.h"
#include "balance/IEventChestFormulaInfo.h"
#include "balance/ItemsTestSupport.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/RandomCardsService.h"
#include "balance/RandomScrollsFormulaInfo.h"
#include "balance/RareItemsInfoProvider.h"
#include "balance/ScrollsInfoProvider.h"
#include "common/BigIntExtensions.h"
#include "common/RarityTypeExtensions.h"
#include "config/EventChestsConfig.h"
#include "config/MagicLevelsConfig.h"
#include "config/RareItemsConfig.h"
#include "platform/device/RandomSource.h"
#include "platform/log/DebugLog.h"
#include "state/GlobalConfigSet.h"
#include "userdata/IMagicLevelResourceProvider.h"

namespace tobrins::balance {
namespace {

using common::RarityType;
using config::ChestConfig;
using config::ChestRewards;
using config::ChestState;
using config::UniversalRewardType;
using meta::chests::ChestContentViewData;
using platform::log::LogLevel;

// Both accessors return the same object, so what is written through one is seen through the other.
class HeldMagicLevel final : public userdata::IMagicLevelResourceProvider {
public:
    userdata::MagicLevelResource& MagicLevelResource() override { return resource; }
    const userdata::MagicLevelResource& MagicLevelReadOnly() const override { return resource; }

    userdata::MagicLevelResource resource;
};

// The service over the game scene's formula engine, with cards of the ids below (common 1, 2, 3;
// uncommon 12, 3x where x counts up; rare 40), one rare item that takes every scroll, and a
// seeded random source, so every roll is the same on every run.
class ChestContentInfoServiceTest : public test_support::EngineFixture {
protected:
    // Sets up the default every test starts from: a 0.25 chest bonus, history bounds of 10, the
    // seven cards and a "wooden_chest" that gives elixir only. Tests change this by hand before
    // opening.
    ChestContentInfoServiceTest() {
        SetChestBonus(0.25F);
        configs_.Parameters.ChestJettonsHistoryMaxLength = 10;
        configs_.Parameters.ChestScrollsHistoryMaxLength = 10;
        // The ids are chosen so that text order and number order differ: as text "12" comes before
        // "3", as a number after it. The tests on card order rely on this.
        for (const auto& [id, rarity] :
             std::vector<std::pair<std::string, RarityType>>{{"1", RarityType::Common},
                                                             {"2", RarityType::Common},
                                                             {"3", RarityType::Common},
                                                             {"12", RarityType::Uncommon},
                                                             {"30", RarityType::Uncommon},
                                                             {"31", RarityType::Uncommon},
                                                             {"40", RarityType::Rare}}) {
            config::CardConfig card;
            card.Id = id;
            card.Rarity = rarity;
            configs_.Cards.Cards.push_back(card);
            // A card is registered in three places: the card config, the player's unlocked cards
            // and rarities_, which RarityOf reads. A card added later needs the same three steps.
            UserData().Resource().ReadWrite().Cards.TryUnlockCard(id);
            rarities_[id] = rarity;
        }
        // At this version common cards are spread by the slot formulas. Tests that need the older
        // picking, or slots that count other rewards, set another version themselves.
        GlobalUserData().BalanceVersionData().ReadWrite().CurrentMainBalanceVersion.CurrentVersion = "2.7.0";
        configs_.Chests.insert_or_assign("wooden_chest", BaseChest("wooden_chest"));
    }

    // The neutral chest: 10 to 20 elixir, no cards, and zero chances for jettons and scrolls. A
    // test sets only the formulas it is about, so anything else in the rewards comes from those
    // changes. Assigning a fresh copy over a chest also removes guaranteed cards and weights left
    // by an earlier case.
    static ChestConfig BaseChest(std::string id) {
        ChestConfig chest;
        chest.Id = std::move(id);
        // With the other two weights at zero, random cards are common ones unless a test changes
        // the weights.
        chest.RarityWeights = {
            {RarityType::Common, "1.0"}, {RarityType::Uncommon, "0.0"}, {RarityType::Rare, "0.0"}};
        chest.TotalCardsFormula = "0";
        chest.MinElixirFormula = "bi(10)";
        chest.MaxElixirFormula = "bi(20)";
        chest.JettonsDropChanceFormula = "0.0";
        chest.ScrollsFormula = "bi(0)";
        chest.ScrollsDropChanceFormula = "0.0";
        chest.GuaranteedUncommonCardFormula = "1.0";
        chest.GuaranteedRareCardFormula = "1.0";
        chest.RandomCommonCardFormula = "1.0";
        chest.RandomUncommonCardFormula = "1.0";
        chest.RandomRareCardFormula = "1.0";
        chest.RandomCommonCardSlotFormulaA = "1.0";
        chest.RandomCommonCardSlotFormulaB = "1.0";
        return chest;
    }

    // Replaces the whole global config set, not just the bonus, so the rare item that receives
    // scrolls is put back on each call. The bonus is a fraction: 0.25 turns 100 elixir into 125.
    // Tests that count exact cards pass 0, because bonus cards are rounded up and even one card
    // would bring another.
    void SetChestBonus(float bonus) {
        state::GlobalConfigSet set;
        set.MagicLevelsConfig = std::make_shared<config::MagicLevelsConfig>(
            std::vector<config::MagicLevelConfig>{{0, 0, bonus, 0}});
        config::RareItemConfig item;
        item.Type = common::RareItemType::ObstacleReward;
        item.RandomScrollFormula = "1";
        item.Levels = {{0, 0, 0, 0.0F, 0}, {10, 100, 5, 0.1F, 2}};
        set.RareItemsConfig->insert_or_assign(item.Type, std::move(item));
        globalConfigs_.ReplaceConfigs(std::move(set));
        GlobalUserData()
            .GlobalResources()
            .ReadWrite()
            .RareItems.GetItemSafe(common::RareItemType::ObstacleReward)
            .Level = 1;
    }
    // The user data stores the opposite flag, locked, hence the negation.
    void SetMagicLevelOpen(bool open) {
        GlobalUserData().MechanicsData().ReadWrite().IsMagicLevelLocked.SetValue(!open);
    }
    // Returns a reference into configs_, so edits reach the service without rebuilding it. The
    // reference is lost once configs_.Chests is cleared.
    ChestConfig& Chest() { return configs_.Chests.at("wooden_chest"); }

    // Builds the providers once, in the order they depend on each other, and returns the same
    // service afterwards. Changes to configs_ and user data made between calls are seen by it, but
    // the pointer from eventCrowns_ is taken only here.
    ChestContentInfoService& Service() {
        if (service_ == nullptr) {
            scrollFormulas_ = std::make_unique<RandomScrollsFormulaInfo>(Engine());
            rareItems_ = std::make_unique<RareItemsInfoProvider>(items_, globalConfigs_, GlobalUserData(),
                                                                 GlobalUserData().GlobalResources());
            // The bag draws from random_ too, as do the random cards and the service, so one seed
            // fixes all rolls together. An additional draw anywhere shifts the rolls that follow
            // it.
            scrolls_ = std::make_unique<ScrollsInfoProvider>(
                *scrollFormulas_, globalConfigs_, *rareItems_, GlobalUserData().GlobalResources(),
                common::WeightedBag<common::RareItemType>::From(random_));
            chestFormulas_ = std::make_unique<ChestFormulaInfo>(Engine());
            cards_ =
                std::make_unique<CardInfoProvider>(UserData().Resource(), GlobalUserData(), configs_.Cards,
                                                   configs_.CardsUpgradeCosts, configs_.CardsUpgradeRewards);
            randomCards_ =
                std::make_unique<RandomCardsService>(*cards_, Engine(), GlobalUserData().BalanceVersionData(),
                                                     UserData().ChestHistory(), *chestFormulas_, random_);
            // The event chests are fetched through a function that reads eventChests_ each time,
            // so a test may swap them after the service exists. The crown formulas are passed as a
            // plain pointer, so eventCrowns_ must be filled before the first Service() call and
            // must stay alive.
            service_ = std::make_unique<ChestContentInfoService>(
                *chestFormulas_, magicLevel_, UserData().Persistent(), UserData().Resource(),
                UserData().ChestHistory(), *scrolls_, configs_.Chests, configs_.Parameters,
                configs_.ShaftBonusLevelMagicDustFormulas, GlobalUserData(), *cards_, *randomCards_,
                [this] { return eventChests_.get(); }, events_, eventCrowns_.get(), random_);
        }
        return *service_;
    }

    // Joins the captured messages, one per line, so that a failed expectation shows what was
    // logged.
    std::string LogText() const {
        std::string text;
        for (const auto& message : log_.Messages()) {
            text += message.text + "\n";
        }
        return text;
    }
    // Throws for an id that was not registered in rarities_, so an unexpected card fails the test
    // rather than passing with a default rarity.
    RarityType RarityOf(const std::string& id) const { return rarities_.at(id); }
    // Tells whether the history is marked as changed since the flag was last cleared.
    bool IsHistoryDirty() { return UserData().ChestHistory().ReadOnly().Data().IsDirty(); }
    // Puts an empty history in place and clears the dirty flag last, so a flag found set
    // afterwards comes from the opening under test and not from this reset.
    void ClearHistory() {
        UserData().ChestHistory().SetReadWrite(ChestHistoryData());
        UserData().ChestHistory().ReadWrite().SetIsDirty(false);
    }

    // Declared ahead of the providers that draw from it, so it outlives them. Some expectations
    // depend on this seed, such as the number of kinds given by the older card picking.
    platform::device::RandomSource random_{20261228};
    // Stands before magicLevel_ because members are initialised in declaration order and
    // magicLevel_ is constructed from it.
    HeldMagicLevel magicLevelResource_;
    MagicLevelInfoProvider magicLevel_{magicLevelResource_, globalConfigs_};
    test_support::GlobalItems items_{GlobalUserData()};
    // Empty by default, which stands for the main game, where a chest gives no crowns.
    std::shared_ptr<config::EventChestsConfig> eventChests_;
    std::unique_ptr<IEventChestFormulaInfo> eventCrowns_;
    std::map<std::string, RarityType> rarities_;

    // The providers are declared in the order Service() builds them. Destruction runs backwards,
    // so service_ goes first and nothing is freed while a later member still refers to it.
    std::unique_ptr<RandomScrollsFormulaInfo> scrollFormulas_;
    std::unique_ptr<RareItemsInfoProvider> rareItems_;
    std::unique_ptr<ScrollsInfoProvider> scrolls_;
    std::unique_ptr<ChestFormulaInfo> chestFormulas_;
    std::unique_ptr<CardInfoProvider> cards_;
    std::unique_ptr<RandomCardsService> randomCards_;
    std::unique_ptr<ChestContentInfoService> service_;
};

// Many openings of one chest, each case counting the openings that give something: the share
// must match the chance the chest's weights and drop histories give.
TEST_F(ChestContentInfoServiceTest, RollsFollowTheirWeightsAndHistories) {
    // A case changes the neutral chest in setup, opens it many times and counts the openings for
    // which hit is true. The bound applies to the jetton and scroll histories alike, and expected
    // is the share of hits, from 0 to 1.
    struct Case {
        const char* name;
        std::function<void(ChestConfig&)> setup;
        bool magicLevelOpen;
        std::int32_t historyBound;
        std::function<bool(const ChestRewards&)> hit;
        double expected;
        // For 2000 draws the standard deviation of a share between 0.25 and 0.5 is about 0.01, so
        // 0.03 allows nearly three of them. Zero demands the exact count.
        double tolerance;
    };
    const auto jettons = [](const ChestRewards& rewards) { return rewards.Jettons > 0; };
    const auto scrolls = [](const ChestRewards& rewards) { return !rewards.Scrolls.empty(); };
    const std::vector<Case> cases{
        {"jettons at a fixed 30%",
         [](ChestConfig& chest) {
             // Drop chances are written in percent: 30.0 here matches the expected share of 0.30.
             chest.JettonsDropChanceFormula = "30.0";
             chest.MinJettonFormula = "bi(2)";
             chest.MaxJettonFormula = "bi(4)";
         },
         false, 10, jettons, 0.30, 0.03},
        // Certain while the kept history holds no drop, impossible otherwise: with three kept
        // openings, one in four drops, exactly.
        {"jettons due once the last drop left the history",
         [](ChestConfig& chest) {
             // Trace with a bound of 3: opening 1 finds an empty history, so the chance is 100 and
             // it drops. Openings 2, 3 and 4 still see that drop and have chance 0. The zero of
             // opening 4 pushes the drop out, so opening 5 drops again. That makes 500 of 2000.
             chest.JettonsDropChanceFormula = "100.0 - 100.0 * giveCount";
             chest.MinJettonFormula = "bi(1)";
             chest.MaxJettonFormula = "bi(1)";
         },
         false, 3, jettons, 0.25, 0.0},
        {"scrolls at 50% with the magic level open",
         [](ChestConfig& chest) {
             chest.ScrollsDropChanceFormula = "50.0";
             chest.ScrollsFormula = "bi(4)";
         },
         true, 10, scrolls, 0.50, 0.03},
        {"no scrolls while the magic level is locked",
         [](ChestConfig& chest) {
             // The chance is certain on purpose: only the lock can bring the share down to zero.
             chest.ScrollsDropChanceFormula = "100.0";
             chest.ScrollsFormula = "bi(4)";
         },
         false, 10, scrolls, 0.0, 0.0},
        {"random cards by rarity weight, one uncommon in four",
         [](ChestConfig& chest) {
             chest.TotalCardsFormula = "1";
             // The weights are relative, not percentages: 1 / (3 + 1 + 0) gives the expected 0.25.
             chest.RarityWeights = {
                 {RarityType::Common, "3.0"}, {RarityType::Uncommon, "1.0"}, {RarityType::Rare, "0.0"}};
         },
         false, 10,
         [this](const ChestRewards& rewards) {
             // The size is checked first, because begin() may not be read on an empty result.
             return rewards.Cards.size() == 1 &&
                    RarityOf(rewards.Cards.begin()->first) == RarityType::Uncommon;
         },
         0.25, 0.03},
        // The rarity history keeps 100 rolls: one uncommon card in a hundred.
        {"a rarity kept out while the rarity history holds it",
         [](ChestConfig& chest) {
             // While no uncommon card is remembered, its weight is 100 against 1 for common, so it
             // comes almost at once. One remembered card brings the weight to 0 until 100 more
             // rolls have passed. That is about 20 hits in 2000, and the tolerance allows about
             // three either way.
             chest.TotalCardsFormula = "1";
             chest.RarityWeights = {{RarityType::Common, "1.0"},
                                    {RarityType::Uncommon, "100.0 - 100.0 * givenCount"},
                                    {RarityType::Rare, "0.0"}};
         },
         false, 10,
         [this](const ChestRewards& rewards) {
             return rewards.Cards.size() == 1 &&
                    RarityOf(rewards.Cards.begin()->first) == RarityType::Uncommon;
         },
         0.01, 0.0015},
        // At a level whose bonus-level formulas were issued, the maximum elixir is halved on half
        // the openings (weight 0.5 of the decrease modifier 0.5): only those give less than 100.
        {"elixir cut by the magic dust modifier",
         [this](ChestConfig& chest) {
             // Equal bounds make an uncut opening give exactly 100, so any smaller amount shows
             // the cut.
             chest.MinElixirFormula = "bi(100)";
             chest.MaxElixirFormula = "bi(100)";
             // The index 1 issued below selects the second weight, 0.5; using the first, 0.9,
             // would land far outside the tolerance. These settings lie outside the chest, so
             // BaseChest does not undo them for a case placed after this one.
             configs_.ShaftBonusLevelMagicDustFormulas.FormulasMagicDustFromChestDecreasingWeights = {0.9F,
                                                                                                      0.5F};
             configs_.ShaftBonusLevelMagicDustFormulas.DecreaseModifier = 0.5F;
             UserData().Resource().ReadWrite().IssuedElixirBonusLevelFormulasIndex.insert_or_assign(0, 1);
         },
         false, 10, [](const ChestRewards& rewards) { return rewards.Elixirs < 100; }, 0.5, 0.03},
    };
    // One card an opening: no bonus card on top.
    SetChestBonus(0);
    constexpr int kDraws = 2000;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ChestConfig& chest = Chest();
        // The reset must come before setup. It also discards drop chances already made from the
        // previous case's weights, which would otherwise be used in place of the new ones.
        chest = BaseChest(chest.Id);
        test.setup(chest);
        configs_.Parameters.ChestJettonsHistoryMaxLength = test.historyBound;
        configs_.Parameters.ChestScrollsHistoryMaxLength = test.historyBound;
        SetMagicLevelOpen(test.magicLevelOpen);
        ClearHistory();
        // Seeding again for each case keeps its result independent of the cases before it, so
        // cases can be added or reordered without shifting the rolls.
        random_.SetSeed(20261228);
        int hits = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            const ChestRewards rewards = Service().GetRewards("wooden_chest");
            hits += test.hit(rewards) ? 1 : 0;
            // Four is the highest jetton maximum among the cases, and the bonus is zero here.
            ASSERT_LE(rewards.Jettons, 4);
        }
        const ChestHistoryData& history = UserData().ChestHistory().ReadOnly().Data();
        // An opening is recorded whether or not something dropped, even with a zero chance or a
        // locked magic level. After 2000 openings both histories are therefore filled exactly to
        // their bound.
        EXPECT_EQ(history.JettonsDropHistory.at("wooden_chest").Length(), test.historyBound);
        EXPECT_EQ(history.RandomScrollsDropHistory.at("wooden_chest").Length(), test.historyBound);
        EXPECT_NEAR(static_cast<double>(hits) / kDraws, test.expected, test.tolerance)
            << hits << " of " << kDraws;
    }
    // A formula that fails to compile or run is logged as an error and yields nothing, which could
    // pass for a zero share. This check rules that out.
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u) << LogText();
}

// The main amounts already include the bonus, and BonusRewards states which part of them it is.
// Adding the two together would count the bonus twice.
TEST_F(ChestContentInfoServiceTest, AnOpeningGivesTheMagicLevelBonusApartAndRecordsItself) {
    ChestConfig& chest = Chest();
    // Equal bounds take the roll out of the amount, so the bonus can be checked to the unit.
    chest.MinElixirFormula = "bi(100)";
    chest.MaxElixirFormula = "bi(100)";
    chest.TotalCardsFormula = "4";
    chest.ScrollsDropChanceFormula = "100.0";
    chest.ScrollsFormula = "bi(4)";
    chest.TemporaryNoAdsDurationSeconds = 90;
    SetMagicLevelOpen(true);
    ClearHistory();

    const ChestRewards rewards = Service().GetRewards("wooden_chest");
    ASSERT_TRUE(rewards.BonusRewards.has_value());
    // 100 elixir plus a quarter; 4 scrolls plus ceil(1); 4 cards plus ceil(1).
    EXPECT_EQ(rewards.Elixirs, 125);
    EXPECT_EQ(rewards.BonusRewards->Elixirs, 25);
    EXPECT_EQ(rewards.Scrolls.at(common::RareItemType::ObstacleReward), 5);
    EXPECT_EQ(rewards.BonusRewards->Scrolls.at(common::RareItemType::ObstacleReward), 1);
    // Which common cards come is left to the roll, and the copies may fall on several ids, so only
    // their sum is fixed.
    std::int64_t cards = 0;
    for (const auto& [id, count] : rewards.Cards) {
        EXPECT_EQ(RarityOf(id), RarityType::Common);
        cards += count.ToInt64();
    }
    EXPECT_EQ(cards, 5);
    std::int64_t bonusCards = 0;
    for (const auto& [id, count] : rewards.BonusRewards->Cards) {
        bonusCards += count.ToInt64();
    }
    EXPECT_EQ(bonusCards, 1);
    EXPECT_EQ(rewards.TemporaryNoAdsDurationSeconds, 90);
    EXPECT_TRUE(IsHistoryDirty());
    const ChestHistoryData& history = UserData().ChestHistory().ReadOnly().Data();
    // The histories hold one number per opening: 0 for the jettons, whose chance is zero in this
    // chest, and 1 for the scrolls, which were certain.
    EXPECT_EQ(history.JettonsDropHistory.at("wooden_chest").Values, std::vector<std::int32_t>{0});
    EXPECT_EQ(history.RandomScrollsDropHistory.at("wooden_chest").Values, std::vector<std::int32_t>{1});
    // Unlike the two above, this history grows by one entry per rolled card, bonus included: 4 +
    // 1.
    EXPECT_EQ(history.RandomCardsDropHistory.at("wooden_chest").Length(), 5);
}

// Asking what a chest can give reads the histories and leaves "chestHistory.json" unmarked.
TEST_F(ChestContentInfoServiceTest, TheStateShowsWhatTheChestCanGiveWithoutMarkingTheHistory) {
    struct Case {
        const char* name;
        const char* jettonsChance;
        std::int64_t jettonsMin;
    };
    // 42 percent may give nothing, so the range starts at 0 although the minimum formula says 3. A
    // value over 100, such as 150, counts as certain and the range starts at 3.
    for (const Case& test : {Case{"a drop below certain reads from 0", "42.0", 0},
                             Case{"a certain drop reads from the formula's minimum", "150.0", 3}}) {
        SCOPED_TRACE(test.name);
        ChestConfig& chest = Chest();
        chest = BaseChest(chest.Id);
        chest.JettonsDropChanceFormula = test.jettonsChance;
        chest.MinJettonFormula = "bi(3)";
        chest.MaxJettonFormula = "bi(7)";
        chest.ScrollsDropChanceFormula = "100.0";
        chest.ScrollsFormula = "bi(4)";
        chest.TotalCardsFormula = "3";
        // The rare entry evaluates to zero cards, so only the uncommon one may appear in the
        // state.
        chest.GuaranteedCards = {{RarityType::Uncommon, "1"}, {RarityType::Rare, "0"}};
        SetMagicLevelOpen(false);
        ClearHistory();

        const ChestState state = Service().GetChestState("wooden_chest");
        EXPECT_EQ(state.JettonsMin, test.jettonsMin);
        EXPECT_EQ(state.JettonsMax, 7);
        // Locked magic level: no scrolls and no elixir bonus, but the cards keep the chest bonus.
        EXPECT_EQ(state.Scrolls, config::ChestScrollsRewardInfo());
        EXPECT_FALSE(Service().CanDropScrolls(chest));
        EXPECT_EQ(state.Elixir.Bonus, 0);
        EXPECT_EQ(state.Elixir.Min, 10);
        EXPECT_EQ(state.Elixir.Max, 20);
        // The base of 3 is the whole of TotalCardsFormula; the one guaranteed card is not taken
        // off it. The bonus is 3 * 0.25 = 0.75, rounded up to 1, for a total of 4.
        EXPECT_EQ(state.RandomCards, config::ChestCardsRewardInfo(4, 3, 1, 0.25F));
        ASSERT_EQ(state.GuaranteedCards.size(), 1u) << "entries without cards are left out";
        EXPECT_EQ(state.GuaranteedCards[0].RarityType, RarityType::Uncommon);
        EXPECT_FALSE(IsHistoryDirty());
        // A clear flag alone would not show an empty entry created by the lookup, so the map
        // itself has to stay empty.
        EXPECT_TRUE(UserData().ChestHistory().ReadOnly().Data().JettonsDropHistory.empty());
    }
}

// In a live event the state is computed at the player's main-game level, and the persistent
// record is left as it was: its level, and whether it had changes waiting to be saved.
TEST_F(ChestContentInfoServiceTest, TheMainGameStateLeavesThePlayersLevelAndPendingChangesAsTheyWere) {
    // The event id is set through a static call and outlives this fixture, so the last line of the
    // test puts "Main" back for the tests that follow.
    events::EventsService::SetCurrentEventId("Desert");
    // Differs from the level 2 stored in the persistent record, so the computed elixir shows which
    // of the two levels the formula saw.
    events_.EventData().PlayerLevelInMain = 7;
    struct Case {
        const char* name;
        bool dirtyBefore;
        const char* maxElixirFormula;
        std::int64_t expectedMin;
    };
    for (const Case& test : {Case{"no pending change", false, "bi(20)", 70},
                             Case{"a change waiting to be saved", true, "bi(20)", 70},
                             Case{"a formula that fails", true, "user.NoSuchRecord.Level", 0}}) {
        SCOPED_TRACE(test.name);
        ChestConfig& chest = Chest();
        // Level 7 gives 70, level 2 would give 20. The maximum of 20 lies below that and does not
        // pull the minimum down. When the maximum formula fails, the minimum is reported as 0 as
        // well.
        chest.MinElixirFormula = "bi(10 * user.Persistent.Level)";
        chest.MaxElixirFormula = test.maxElixirFormula;
        UserData().Persistent().ReadWrite().Level = 2;
        // Set after the level is written, so the call starts with exactly the flag the case asks
        // for.
        UserData().Persistent().ReadWrite().SetIsDirty(test.dirtyBefore);

        const ChestState state = Service().GetChestStateFromMainMode("wooden_chest");

        EXPECT_EQ(state.Elixir.Min, test.expectedMin);
        // The level is back at 2 in each case, including the one whose formula fails, so the
        // restoring does not depend on the computation succeeding.
        EXPECT_EQ(UserData().Persistent().ReadOnly().Level(), 2);
        EXPECT_EQ(UserData().Persistent().ReadOnly().Data().IsDirty(), test.dirtyBefore);
    }
    // Checked after the loop because only the last case has a formula that fails.
    EXPECT_TRUE(log_.Contains("wooden_chest", LogLevel::Error)) << LogText();
    events::EventsService::SetCurrentEventId("Main");
}

TEST_F(ChestContentInfoServiceTest, AChestThatCannotBeComputedGivesWhatCanBeAndNeverThrows) {
    // A formula that does not compile: the elixir is lost, the rest comes.
    ChestConfig& chest = Chest();
    // The closing parenthesis is left out on purpose, so the text cannot compile.
    chest.MaxElixirFormula = "bi(20";
    chest.JettonsDropChanceFormula = "100.0";
    chest.MinJettonFormula = "bi(2)";
    chest.MaxJettonFormula = "bi(2)";
    chest.TotalCardsFormula = "2";
    ChestRewards rewards;
    ASSERT_NO_THROW(rewards = Service().GetRewards("wooden_chest"));
    EXPECT_EQ(rewards.Elixirs, 0);
    // Jettons and cards are computed separately from the elixir, so its failure does not take them
    // along.
    EXPECT_EQ(rewards.Jettons, 2);
    EXPECT_FALSE(rewards.Cards.empty());
    EXPECT_TRUE(log_.Contains("chest wooden_chest: the elixir", LogLevel::Error)) << LogText();

    // No chest at all in the mode.
    configs_.Chests.clear();
    // The chest reference above points into the cleared map and must not be used from here on. The
    // service was built earlier and sees the map as empty.
    ASSERT_NO_THROW(rewards = Service().GetRewards("royal_chest"));
    EXPECT_EQ(rewards.Elixirs, 0);
    EXPECT_TRUE(rewards.Cards.empty());
    ChestState state;
    ASSERT_NO_THROW(state = Service().GetChestState("royal_chest"));
    EXPECT_EQ(state.Elixir.Max, 0);
    EXPECT_TRUE(log_.Contains("chest royal_chest: the mode has no chest config", LogLevel::Error))
        << LogText();
}

TEST_F(ChestContentInfoServiceTest, GuaranteedUncommonCardsAreSplitBetweenTwoCardsFromSixOn) {
    SetChestBonus(0);
    struct Case {
        const char* count;
        std::int32_t kinds;
    };
    for (const Case& test : {Case{"7", 2}, Case{"6", 2}, Case{"5", 1}}) {
        SCOPED_TRACE(test.count);
        ChestConfig& chest = Chest();
        chest.GuaranteedCards = {{RarityType::Uncommon, test.count}};
        // The total equals the guaranteed count, so no random cards are added and the result holds
        // the guaranteed ones alone.
        chest.TotalCardsFormula = test.count;
        const ChestRewards rewards = Service().GetRewards("wooden_chest");
        ASSERT_EQ(static_cast<std::int32_t>(rewards.Cards.size()), test.kinds);
        const std::int32_t count = std::stoi(test.count);
        if (test.kinds == 2) {
            // The lower id read as a number (12 before 30 and 31) gets the larger half.
            const auto& [firstId, firstCount] = *rewards.Cards.begin();
            const auto& [secondId, secondCount] = *std::next(rewards.Cards.begin());
            EXPECT_TRUE(RandomCardsService::CardIdBefore(firstId, secondId)) << firstId << " " << secondId;
            // Seven splits into (7 + 1) / 2 = 4 and 7 / 2 = 3, six into 3 and 3. Five stays whole
            // on one card.
            EXPECT_EQ(firstCount, (count + 1) / 2);
            EXPECT_EQ(secondCount, count / 2);
        } else {
            EXPECT_EQ(rewards.Cards.begin()->second, count);
        }
        for (const auto& [id, copies] : rewards.Cards) {
            EXPECT_EQ(RarityOf(id), RarityType::Uncommon);
        }
    }
    EXPECT_TRUE(RandomCardsService::CardIdBefore("12", "30"));
    EXPECT_FALSE(RandomCardsService::CardIdBefore("30", "12"));
    EXPECT_TRUE(RandomCardsService::CardIdBefore("3", "12")) << "ids order as numbers, not as texts";
}

// The guaranteed pick's line is written on every opening: left out of a plain run, one line per
// picked card when a run asks for the debug records.
TEST_F(ChestContentInfoServiceTest, TheGuaranteedPickIsLoggedOnlyInTheDebugRecords) {
    SetChestBonus(0);
    ChestConfig& chest = Chest();
    // Seven uncommon cards are split between two ids, so the debug run has two lines to find.
    chest.GuaranteedCards = {{RarityType::Uncommon, "7"}};
    chest.TotalCardsFormula = "7";
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug records" : "plain run");
        // The switch is static and shared by the whole process, so it is turned off again right
        // after the opening, before an assertion can leave the test.
        platform::log::DebugLog::SetEnabled(debug);
        log_.Clear();
        const ChestRewards rewards = Service().GetRewards("wooden_chest");
        platform::log::DebugLog::SetEnabled(false);
        ASSERT_EQ(rewards.Cards.size(), 2u);

        std::size_t lines = 0;
        for (const auto& message : log_.Messages()) {
            if (message.text.find("PRUVO2-2838") != std::string::npos) {
                ++lines;
                EXPECT_EQ(message.level, LogLevel::Log);
                // rfind with position 0 tests whether the text starts with the prefix.
                EXPECT_EQ(message.text.rfind("Debug> PRUVO2-2838 Result Rarity:Uncommon Rarity:", 0), 0u)
                    << message.text;
            }
        }
        EXPECT_EQ(lines, debug ? rewards.Cards.size() : 0u) << LogText();
        for (const auto& [id, copies] : rewards.Cards) {
            // Both the id and its number of copies must stand in the log in the debug run, and in
            // neither form in the plain one.
            EXPECT_EQ(log_.Contains("Rarity:" + id + " Count:" + copies.ToString()), debug) << LogText();
        }
    }
}

TEST_F(ChestContentInfoServiceTest, MoreGuaranteedThanTotalCardsIsLoggedAndGivesTheGuaranteedOnes) {
    SetChestBonus(0);
    ChestConfig& chest = Chest();
    // Three guaranteed against a total of two: the guaranteed cards win and are not cut to the
    // total. Card 40 is the only rare one, so all three copies fall on it.
    chest.GuaranteedCards = {{RarityType::Rare, "3"}};
    chest.TotalCardsFormula = "2";
    const ChestRewards rewards = Service().GetRewards("wooden_chest");
    ASSERT_EQ(rewards.Cards.size(), 1u);
    EXPECT_EQ(rewards.Cards.at("40"), 3);
    EXPECT_TRUE(
        log_.Contains("Cards count mismatch. Chest: wooden_chest ChestBonus: 0 "
                      "GuaranteedBase: 3 TotalCardsBase: 2 GuaranteedBonus: 0 "
                      "TotalCardsBonus: 0",
                      LogLevel::Error))
        << LogText();
}

TEST_F(ChestContentInfoServiceTest, CrownsComeOnlyFromTheEventsChestFormulas) {
    Chest().TotalCardsFormula = "0";
    // eventCrowns_ is empty in this test, so the service is built with a null crown formula
    // pointer and answers 0.
    EXPECT_EQ(Service().GetCrownsCount("wooden_chest"), 0) << "the main game has no crown formulas";
    EXPECT_EQ(Service().GetRewards("wooden_chest").Crowns, 0);
}

// The crown formula of an event chest answers the number its text reads.
class NumberCrowns final : public IEventChestFormulaInfo {
public:
    // The text is parsed once, and the returned function keeps its own copy of the number, so it
    // does not depend on the formula string staying alive.
    AmountFunction ParseCrownFormula(const std::string& formula) const override {
        const platform::numeric::BigInteger crowns = platform::numeric::BigInteger::Parse(formula);
        return [crowns] { return crowns; };
    }
};

TEST_F(ChestContentInfoServiceTest, InALiveEventAChestGivesTheCrownsOfItsEventEntry) {
    // Must come before the first Service() call, which takes the pointer once.
    eventCrowns_ = std::make_unique<NumberCrowns>();
    struct Case {
        const char* name;
        std::shared_ptr<config::EventChestsConfig> chests;
        std::int64_t crowns;
    };
    // Makes event chests with a single entry, so a case decides by the id whether "wooden_chest"
    // has a crown formula.
    const auto withEntry = [](std::string id, std::string formula) {
        auto chests = std::make_shared<config::EventChestsConfig>();
        config::EventChestConfig entry;
        entry.CrownFormula = std::move(formula);
        chests->insert_or_assign(std::move(id), entry);
        return chests;
    };
    for (const Case& test : {Case{"the chest's entry", withEntry("wooden_chest", "5"), 5},
                             Case{"no entry for the chest", withEntry("royal_chest", "8"), 0},
                             Case{"no event chests loaded", nullptr, 0}}) {
        SCOPED_TRACE(test.name);
        // No rebuild is needed between cases, since the service asks for the event chests through
        // a function. An absent entry and a null config both give 0 crowns rather than an error.
        eventChests_ = test.chests;
        EXPECT_EQ(Service().GetCrownsCount("wooden_chest"), test.crowns);
        const ChestRewards rewards = Service().GetRewards("wooden_chest");
        EXPECT_EQ(rewards.Crowns, test.crowns);
        ASSERT_TRUE(rewards.BonusRewards.has_value());
        EXPECT_EQ(rewards.BonusRewards->Crowns, 0) << "crowns carry no bonus share";
        EXPECT_EQ(Service().GetChestState("wooden_chest").Crowns, test.crowns);
    }
}

// The common cards of one roll spread over the kinds the slot formulas give; the kinds come in
// id order, the first ones taking what does not divide evenly.
TEST_F(ChestContentInfoServiceTest, CommonCardsSpreadOverTheKindsTheSlotFormulasGive) {
    SetChestBonus(0);
    struct Case {
        const char* name;
        const char* balance;
        const char* slots;
        // The expected copies per kind, in id order. Five cards over two kinds give 3 and 2; over
        // three kinds, 2, 2 and 1.
        std::vector<std::int64_t> copies;
    };
    // Halves round to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. Four kinds are then
    // limited to the three common cards there are.
    for (const Case& test :
         {Case{"two kinds for five cards", "2.7.0", "2.0", {3, 2}},
          Case{"a slot value of 2.5 rounds to 2", "2.7.0", "2.5", {3, 2}},
          Case{"a slot value of 3.5 rounds to 4, at most the three kinds", "2.7.0", "3.5", {2, 2, 1}},
          Case{"slots counting the other rewards", "2.8.1", "slotsTaken", {3, 2}}}) {
        SCOPED_TRACE(test.name);
        GlobalUserData().BalanceVersionData().ReadWrite().CurrentMainBalanceVersion.CurrentVersion =
            test.balance;
        ChestConfig& chest = Chest();
        chest = BaseChest(chest.Id);
        chest.TotalCardsFormula = "5";
        // Both slot formulas get the same text, so the result does not depend on which of them
        // applies.
        chest.RandomCommonCardSlotFormulaA = test.slots;
        chest.RandomCommonCardSlotFormulaB = test.slots;
        ClearHistory();
        // The elixir and the dropped jettons take two slots before the cards.
        if (std::string(test.slots) == "slotsTaken") {
            chest.JettonsDropChanceFormula = "100.0";
            chest.MinJettonFormula = "bi(1)";
            chest.MaxJettonFormula = "bi(1)";
        }
        const ChestRewards rewards = Service().GetRewards("wooden_chest");
        std::vector<std::int64_t> copies;
        std::string previous;
        for (const auto& [id, count] : rewards.Cards) {
            EXPECT_EQ(RarityOf(id), RarityType::Common);
            if (!previous.empty()) {
                // The rewards must already be ordered by number, so each id is compared with the
                // one before it.
                EXPECT_TRUE(RandomCardsService::CardIdBefore(previous, id));
            }
            previous = id;
            copies.push_back(count.ToInt64());
        }
        EXPECT_EQ(copies, test.copies);
        // The history records the kinds picked, not the copies: five cards over two kinds add two
        // entries.
        EXPECT_EQ(UserData().ChestHistory().ReadOnly().Data().RandomCommonRunesDropHistory.Length(),
                  static_cast<int>(test.copies.size()));
    }
}

// However many kinds the picks and the ids leave, the chest gives every common card it rolled,
// shared among those kinds.
TEST_F(ChestContentInfoServiceTest, CommonCardsAreAllGivenOverTheKindsActuallyPicked) {
    SetChestBonus(0);
    struct Case {
        const char* name;
        const char* cardFormula;
        const char* slots;
        std::vector<std::string> given;
        bool withNamedCard;
        // Compared as a list, so the order of the ids counts as well as the copies.
        std::vector<std::pair<std::string, std::int64_t>> cards;
    };
    for (const Case& test : {
             // Cards 1 and 2 are recorded as given, so their weight is 1.0 - 1 = 0 and card 3
             // alone can be picked. Three kinds were asked for, yet all five copies go to that
             // one. In the second case five over four kinds gives 2, 1, 1, 1, the first kind
             // taking the one left over.
             Case{"picks that fail leave one kind", "1.0 - giveCount", "3.0", {"1", "2"}, false, {{"3", 5}}},
             // The default pack names its cards by words: such a kind is given like the others,
             // after the numbered ones.
             Case{"a kind whose id is no number comes after the numbered ones",
                  "1.0",
                  "4.0",
                  {},
                  true,
                  {{"1", 2}, {"2", 1}, {"3", 1}, {"gold", 1}}},
         }) {
        SCOPED_TRACE(test.name);
        // The added card stays in the config and among the unlocked cards for the rest of the
        // test, so a case that expects only the numbered cards has to stand before this one.
        if (test.withNamedCard) {
            config::CardConfig card;
            card.Id = "gold";
            card.Rarity = RarityType::Common;
            configs_.Cards.Cards.push_back(card);
            UserData().Resource().ReadWrite().Cards.TryUnlockCard(card.Id);
            rarities_[card.Id] = RarityType::Common;
        }
        ChestConfig& chest = Chest();
        chest = BaseChest(chest.Id);
        chest.TotalCardsFormula = "5";
        chest.RandomCommonCardFormula = test.cardFormula;
        chest.RandomCommonCardSlotFormulaA = test.slots;
        chest.RandomCommonCardSlotFormulaB = test.slots;
        ClearHistory();
        for (const std::string& id : test.given) {
            // Written after ClearHistory, which would otherwise wipe these entries before the
            // opening reads them.
            UserData().ChestHistory().ReadWrite().RandomCommonRunesDropHistory.Add(id, 50);
        }
        log_.Clear();
        const ChestRewards rewards = Service().GetRewards("wooden_chest");
        std::vector<std::pair<std::string, std::int64_t>> cards;
        for (const auto& [id, count] : rewards.Cards) {
            cards.emplace_back(id, count.ToInt64());
        }
        EXPECT_EQ(cards, test.cards);
        // An id that cannot be read as a number is a valid card here, so it must not be reported
        // as an error.
        EXPECT_FALSE(log_.Contains("\"gold\"", LogLevel::Error)) << LogText();
    }
}

TEST_F(ChestContentInfoServiceTest, OlderBalancesPickEachCommonCardOnItsOwn) {
    // Just below 2.7.0, where the slot formulas set the number of kinds.
    GlobalUserData().BalanceVersionData().ReadWrite().CurrentMainBalanceVersion.CurrentVersion = "2.6.9";
    SetChestBonus(0);
    Chest().TotalCardsFormula = "5";
    // One slot would put all five copies on one card if the slot formulas applied, so more than
    // one kind shows that they are ignored.
    Chest().RandomCommonCardSlotFormulaA = "1.0";
    Chest().RandomCommonCardSlotFormulaB = "1.0";
    ClearHistory();
    const ChestRewards rewards = Service().GetRewards("wooden_chest");
    std::int64_t total = 0;
    for (const auto& [id, count] : rewards.Cards) {
        total += count.ToInt64();
    }
    EXPECT_EQ(total, 5);
    // With even chances, five picks among three cards all agree once in 81 runs (3 / 243). The
    // fixed seed decides it, so a new seed or an additional draw before this could change the
    // outcome.
    EXPECT_GT(rewards.Cards.size(), 1u) << "five independent picks among three cards, with this seed";
    EXPECT_EQ(UserData().ChestHistory().ReadOnly().Data().RandomCommonRunesDropHistory.Length(), 0)
        << "the card histories are not used";
}

// Copies of one rarity rolled together are copies of one card; only the uncommon and rare picks are
// remembered, once per pick.
TEST_F(ChestContentInfoServiceTest, CardsOfOneRarityInARollAreCopiesOfOneCard) {
    struct Case {
        const char* name;
        RarityType rarity;
        std::int32_t uncommonHistory;
        std::int32_t rareHistory;
    };
    for (const Case& test :
         {Case{"uncommon", RarityType::Uncommon, 1, 0}, Case{"rare", RarityType::Rare, 0, 1}}) {
        SCOPED_TRACE(test.name);
        // A new config: a chest keeps the drop chances it first made of its weights.
        ChestConfig chest = BaseChest("wooden_chest");
        chest.RarityWeights = {
            {RarityType::Common, "0.0"}, {RarityType::Uncommon, "0.0"}, {RarityType::Rare, "0.0"}};
        // The one rarity with a weight is the rarity under test, so all three rolls must land on
        // it.
        chest.RarityWeights.insert_or_assign(test.rarity, "1.0");
        ClearHistory();
        // Called only to build the providers: randomCards_ is null until then.
        Service();
        userdata::HistoryData<RarityType> rarities;
        const std::vector<std::string> ids = randomCards_->GetRandomCards(3, rarities, chest, 1, {});
        ASSERT_EQ(ids.size(), 3u);
        EXPECT_EQ(ids, std::vector<std::string>(3, ids.front()));
        EXPECT_EQ(RarityOf(ids.front()), test.rarity);
        // The rarity history gets an entry for each of the three cards, while the card history
        // below gets one for the single pick they share.
        EXPECT_EQ(rarities.Values, std::vector<RarityType>(3, test.rarity));
        const ChestHistoryData& history = UserData().ChestHistory().ReadOnly().Data();
        EXPECT_EQ(history.RandomUncommonRunesDropHistory.Length(), test.uncommonHistory);
        EXPECT_EQ(history.RandomRareRunesDropHistory.Length(), test.rareHistory);
    }

    // Groups count copies per card, picked uniformly, with no card history.
    config::CardDropChances chances(
        {{RarityType::Common, "1.0"}, {RarityType::Uncommon, "0.0"}, {RarityType::Rare, "0.0"}});
    userdata::HistoryData<RarityType> rarities;
    ClearHistory();
    std::int32_t copies = 0;
    // The result pairs each id with its copies, so the copies are summed: four cards may come as
    // one to three entries.
    for (const auto& [id, count] : randomCards_->GetRandomCardsGroups(4, chances, rarities)) {
        EXPECT_EQ(RarityOf(id), RarityType::Common);
        copies += count;
    }
    EXPECT_EQ(copies, 4);
    EXPECT_EQ(UserData().ChestHistory().ReadOnly().Data().RandomCommonRunesDropHistory.Length(), 0);
}

// The rows are built from the state alone.
TEST(ChestContentRowsTest, RowsListWhatTheStateHolds) {
    ChestState state;
    // The bonus of 120000 is not a quarter of 250000 (62500), which shows that the rows print the
    // amounts held by the state and do not work them out again.
    state.Elixir = config::ElixirRewardInfo(100, 250000, 0, 0, 120000, 0.25F);
    // Chances in the state are fractions, with 1.0 for certain, while the chest formulas write
    // percent.
    state.JettonDropChance = 0.4F;
    state.JettonsMin = 0;
    state.JettonsMax = 6;
    state.RandomCards = config::ChestCardsRewardInfo(5, 4, 1, 0.25F);
    state.Crowns = 3;
    // The chance of 0.5 is below certain, so the scroll row reads "0-6" and "0-5" in place of 6
    // and 5. The scrolls still belong to the guaranteed list.
    state.Scrolls = config::ChestScrollsRewardInfo(6, 5, 1, 0.5F, 0.25F);
    state.GuaranteedCards.emplace_back(RarityType::Rare, 2, 2, 0, 0.25F);

    const std::vector<ChestContentViewData> random = ChestContentInfoService::GetRandomContent(state);
    // The comparison covers the order of the rows too: elixir, jettons, cards, crowns.
    const std::vector<ChestContentViewData> expectedRandom{
        {"100-250000", "100-250000", common::BigIntExtensions::ToReadable(120000), 0.25F,
         UniversalRewardType::Elixir, "game.header-panel.icon.potion 1"},
        {"0-6", "0-6", "", 0, UniversalRewardType::Jetton, "jettons-icon"},
        {"5", "4", "1", 0.25F, UniversalRewardType::RandomCard, "random_cards"},
        {"3", "3", "", 0, UniversalRewardType::Crown, "game.header-panel.icon.crown"}};
    EXPECT_EQ(random, expectedRandom);
    // The event variant is checked for its first row only, where the elixir has another icon.
    EXPECT_EQ(ChestContentInfoService::GetRandomContentForEventRewards(state).front().IconName,
              "main_elixir");

    const std::vector<ChestContentViewData> guaranteed = ChestContentInfoService::GetGuaranteedContent(state);
    ASSERT_EQ(guaranteed.size(), 2u);
    EXPECT_EQ(guaranteed[0],
              (ChestContentViewData{"0-6", "0-5", "1", 0.25F, UniversalRewardType::RandomScroll,
                                    "game.header-panel.icon.scroll"}));
    EXPECT_EQ(guaranteed[1].TotalValue, "2");
    // A bonus of 0 is shown as empty text, even though the bonus fraction is 0.25.
    EXPECT_EQ(guaranteed[1].BonusValue, "");
    EXPECT_EQ(guaranteed[1].RewardType, UniversalRewardType::SpecificCard);
    EXPECT_EQ(guaranteed[1].IconName, common::RarityTypeExtensions::CardIconName(RarityType::Rare));
}

TEST(ChestContentRowsTest, RowsThatHaveNothingToShowAreLeftOut) {
    // Each case starts from a default state, changes at most one part of it and names the reward
    // types that should be listed, in order.
    struct Case {
        const char* name;
        std::function<void(ChestState&)> setup;
        std::vector<UniversalRewardType> random;
        std::vector<UniversalRewardType> guaranteed;
    };
    const std::vector<Case> cases{
        {"an empty chest still lists its random cards",
         [](ChestState&) {},
         {UniversalRewardType::RandomCard},
         {}},
        {"jettons without a maximum are not listed",
         [](ChestState& state) { state.JettonDropChance = 0.5F; },
         {UniversalRewardType::RandomCard},
         {}},
        {"a certain scroll drop lists plain amounts",
         [](ChestState& state) { state.Scrolls = config::ChestScrollsRewardInfo(4, 4, 0, 1.0F, 0); },
         {UniversalRewardType::RandomCard},
         {UniversalRewardType::RandomScroll}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ChestState state;
        test.setup(state);
        std::vector<UniversalRewardType> random;
        for (const ChestContentViewData& row : ChestContentInfoService::GetRandomContent(state)) {
            random.push_back(row.RewardType);
            // Random cards are the only random row in these cases, and the state holds none, so
            // the total reads "0".
            EXPECT_EQ(row.TotalValue, "0");
        }
        std::vector<UniversalRewardType> guaranteed;
        for (const ChestContentViewData& row : ChestContentInfoService::GetGuaranteedContent(state)) {
            guaranteed.push_back(row.RewardType);
            // Only the case with a certain scroll drop reaches this loop body. At chance 1.0 the
            // row shows "4", not a range from 0.
            EXPECT_EQ(row.TotalValue, "4");
            EXPECT_EQ(row.BaseValue, "4");
            EXPECT_EQ(row.BonusValue, "");
        }
        // The checks inside the loops say nothing when a list is empty, so the collected types are
        // compared here to catch a missing row.
        EXPECT_EQ(random, test.random);
        EXPECT_EQ(guaranteed, test.guaranteed);
    }
}

}  // namespace
}  // namespace tobrins::balance
