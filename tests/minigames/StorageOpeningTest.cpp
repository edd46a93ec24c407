/*
 * Follows an opening from the draw to the payout: whether the ultimate prize falls, which basic
 * prize is drawn, how boosters open further elements, and how prizes are paid, reported and shown.
 * The tests steer the outcome through randoms, which the game uses up in the order of its draws,
 * so a scripted list has to match that order exactly. Payout is tested apart from opening:
 * GiveReward and GiveAllRewards pay at once and hand back popups that appear when the caller runs
 * them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StorageTestSupport.h"
#include "minigames/storage/StorageMiniGameData.h"

namespace tobrins::minigames::storage {
namespace {

using common::Int2;
using config::UniversalRewardType;
using platform::numeric::BigInteger;
using test_support::StoragePrize;

class StorageOpeningTest : public ::testing::Test, public test_support::StorageGameFixture {
protected:
    // One prize kind per type number, drawn by the first random value of each opening's prize draw.
    void OnlyBasicPrize(const meta::StorageMiniGameRewardConfig& prize) {
        config.BasicPrizes.clear();
        config.BasicPrizes.push_back(prize);
    }

    // Keeps the order of the results, so comparing the positions also checks the order in which
    // the elements were opened.
    std::vector<Int2> Positions(const std::vector<OpenResult>& results) {
        std::vector<Int2> positions;
        for (const OpenResult& result : results) {
            positions.push_back(result.Position);
        }
        return positions;
    }
};

TEST_F(StorageOpeningTest, UltimateChanceBoundsDecideEachOpening) {
    struct Case {
        const char* formula;
        double roll;
        bool ultimate;
    };
    const Case cases[] = {
        {"0", 0.0, false},    // a chance of 0 never wins, even on the lowest roll
        {"0.5", 0.49, true},  // strictly below the chance wins
        {"0.5", 0.5, false},
        {"1.5", 0.999, true},  // above 1 always wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula + std::string(" ") + std::to_string(c.roll));
        config.UltimatePrizeDropFormula = c.formula;
        // Each case starts a game of its own, so an ultimate prize collected in one case has no
        // effect on the next.
        StorageMiniGame& game = MakeGame();
        RunToEnd(game.New());
        // Set after New, because New draws the field's ultimate prize and would take a value from
        // the list. The first value is the ultimate roll, the second the prize roll.
        randoms = {c.roll, 0.0};
        const std::vector<OpenResult> results = game.OpenElementAt({1, 1});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].IsUltimate, c.ultimate);
        EXPECT_EQ(game.Data().IsUltimatePrizeCollected, c.ultimate);
        // An ultimate prize is noted as 0 in the field's temporary history and a basic one by its
        // type number.
        EXPECT_EQ(game.Data().TemporaryPrizeHistory, std::vector<std::int32_t>{c.ultimate ? 0 : 1});
        ASSERT_TRUE(results[0].RewardConfig.has_value());
        EXPECT_EQ(results[0].RewardConfig->TypeNumber, c.ultimate ? 100 : 1);
    }
}

TEST_F(StorageOpeningTest, SecondUltimateOnOneFieldSeesTheFirst) {
    config.UltimatePrizeDropFormula = "once:1";
    StorageMiniGame& game = MakeGame();
    RunToEnd(game.New());
    // One formula wins here and loses on the next opening, so the chance has to be worked out anew
    // each time, with the prize already collected taken into account.
    EXPECT_TRUE(game.OpenElementAt({0, 0})[0].IsUltimate);
    EXPECT_FALSE(game.OpenElementAt({0, 1})[0].IsUltimate);
    EXPECT_TRUE(game.Data().IsUltimatePrizeCollected);
    EXPECT_EQ(game.Data().TemporaryPrizeHistory, (std::vector<std::int32_t>{0, 1}));
    // An opened element opens once.
    EXPECT_TRUE(game.OpenElementAt({0, 0}).empty());
}

TEST_F(StorageOpeningTest, BasicDrawsWeighAgainstTheRecentHistory) {
    // Prize 1 falls from weight 3 by one per recent showing; prize 2 keeps weight 1.
    config.BasicPrizes.clear();
    config.BasicPrizes.push_back(StoragePrize(1, UniversalRewardType::Gem, "5", "fall:3"));
    config.BasicPrizes.push_back(StoragePrize(2, UniversalRewardType::Elixir, "5", "1"));
    config.MaxHistoryLength = 3;
    StorageMiniGame& game = MakeGame();
    RunToEnd(game.New());
    // Weights 3 : 1, roll 0.7 of 4 = 2.8 falls on prize 1; then 2 : 1, 0.7 of 3 = 2.1 on prize 2;
    // then 2 : 1 again (history [1, 2]) gives prize 2 for the same roll.
    const double rolls[] = {0.7, 0.7, 0.7};
    std::vector<std::int32_t> drawn;
    for (const double roll : rolls) {
        // One value is enough, since this call draws the prize alone, without an ultimate roll
        // before it.
        randoms = {roll};
        drawn.push_back(game.DetermineBasicPrize()->TypeNumber);
        // Determining a prize does not add it to the history, so the test does that itself.
        // Without this the weights would stay 3 : 1, and 0.7 of 4 = 2.8 would give prize 1 each
        // time.
        AppendPrizeHistory(const_cast<StorageMiniGameData&>(game.Data()), false, drawn.back(),
                           config.MaxHistoryLength);
    }
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{1, 2, 2}));
    // A history full of prize 1 leaves it no weight; older entries beyond the bound no longer count.
    auto& data = const_cast<StorageMiniGameData&>(game.Data());
    data.BasicPrizeHistory = {1, 1, 1};
    randoms = {0.0};
    // Three showings take prize 1 from weight 3 to 0, so even the lowest roll must pass over it
    // and land on prize 2.
    EXPECT_EQ(game.DetermineBasicPrize()->TypeNumber, 2);
    AppendPrizeHistory(data, false, 2, 3);
    EXPECT_EQ(data.BasicPrizeHistory, (std::vector<std::int32_t>{1, 1, 2}));
    randoms = {0.0};
    // The history now holds prize 1 twice, which leaves it weight 3 - 2 = 1. With weights 1 : 1
    // the lowest roll falls on it again.
    EXPECT_EQ(game.DetermineBasicPrize()->TypeNumber, 1);

    // No weight at all: none, and the opening still opens.
    config.BasicPrizes.clear();
    config.BasicPrizes.push_back(StoragePrize(3, UniversalRewardType::Gem, "5", "0"));
    EXPECT_FALSE(game.DetermineBasicPrize().has_value());
    const std::vector<OpenResult> results = game.OpenElementAt({2, 2});
    ASSERT_EQ(results.size(), 1u);
    // A result can come without a prize, so whoever uses it has to check RewardConfig first.
    EXPECT_FALSE(results[0].RewardConfig.has_value());
    EXPECT_TRUE(game.Data().Field.IsOpen({2, 2}));
}

TEST_F(StorageOpeningTest, UltimatePrizeOfANewFieldIsDrawnFromTheUltimateHistory) {
    config.UltimatePrizes.clear();
    config.UltimatePrizes.push_back(StoragePrize(100, UniversalRewardType::Gem, "50", "fall:1"));
    config.UltimatePrizes.push_back(StoragePrize(200, UniversalRewardType::Elixir, "50", "1"));
    StorageMiniGame& game = MakeGame();
    // Set before New this time, since the draw made by New is what is tested. The weights are 1 :
    // 1, so the lowest roll takes the first prize.
    randoms = {0.0};
    RunToEnd(game.New());
    EXPECT_EQ(game.Data().UltimatePrize, 100);
    // One showing takes prize 100 from weight 1 to 0, and the same roll of 0.0 then falls on 200.
    const_cast<StorageMiniGameData&>(game.Data()).UltimatePrizeHistory = {100};
    randoms = {0.0};
    RunToEnd(game.New());
    EXPECT_EQ(game.Data().UltimatePrize, 200);
    // Nothing to draw: 0, and the field's prize falls back to the first configured one.
    config.UltimatePrizes[1].DropChanceFormula = "0";
    // With 100 in the history and a chance of 0 for the other prize, both weights are 0.
    const_cast<StorageMiniGameData&>(game.Data()).UltimatePrizeHistory = {100};
    RunToEnd(game.New());
    EXPECT_EQ(game.Data().UltimatePrize, 0);
    ASSERT_TRUE(game.UltimateRewardConfig().has_value());
    EXPECT_EQ(game.UltimateRewardConfig()->TypeNumber, 100);
}

TEST_F(StorageOpeningTest, BoosterChainsOpenDepthFirstAndEachElementOnce) {
    // Prizes by draw: 0.0 -> dynamite (1), 0.3 -> bundle (2), 0.6 -> gem (3), 0.9 -> elixir (4).
    config.BasicPrizes.clear();
    // Four equal weights add up to 4, so a roll of 0.3 gives 1.2 and falls on the second prize,
    // 0.6 gives 2.4 and falls on the third, and 0.9 gives 3.6 and falls on the fourth.
    config.BasicPrizes.push_back(StoragePrize(1, UniversalRewardType::Dynamite, "1", "1"));
    config.BasicPrizes.push_back(StoragePrize(2, UniversalRewardType::DynamiteBundle, "1", "1"));
    config.BasicPrizes.push_back(StoragePrize(3, UniversalRewardType::Gem, "5", "1"));
    config.BasicPrizes.push_back(StoragePrize(4, UniversalRewardType::Elixir, "5", "1"));
    // The size is set before New, because a field takes its dimensions from the config when it is
    // made.
    config.Columns = 3;
    config.Rows = 3;
    StorageMiniGame& game = MakeGame();
    RunToEnd(game.New());
    // Each opening draws (ultimate roll, prize roll); a dynamite with a tie draws its coin.
    // A = dynamite at (1, 1), tie, coin 0.9 -> along y: (1, 2), (1, 0).
    // B = (1, 2): a bundle -> (0, 2), (2, 2), (1, 1) open, (1, 3) outside -> opens (0, 2), (2, 2).
    //   (0, 2): gem; (2, 2): gem.
    // C = (1, 0): elixir.
    randoms = {0.9, 0.0, 0.9,  // A
               0.9, 0.3,       // B
               0.9, 0.6,       // (0, 2)
               0.9, 0.6,       // (2, 2)
               0.9, 0.9};      // C
    const std::vector<OpenResult> results = game.OpenElementAt({1, 1});
    // B's own hits, (0, 2) and (2, 2), are opened before C at (1, 0). Going level by level would
    // put (1, 0) third, and the scripted values would then go to the wrong elements.
    EXPECT_EQ(Positions(results), (std::vector<Int2>{{1, 1}, {1, 2}, {0, 2}, {2, 2}, {1, 0}}));
    EXPECT_EQ(results[0].BoosterExplosions, (std::vector<Int2>{{1, 2}, {1, 0}}));
    EXPECT_EQ(results[0].BoosterOpened, (std::vector<Int2>{{1, 2}, {1, 0}}));
    // Explosions lists each hit inside the field, even (1, 1), which was open already. Opened
    // lists only the elements that this booster opened itself.
    EXPECT_EQ(results[1].BoosterExplosions, (std::vector<Int2>{{0, 2}, {2, 2}, {1, 1}}));
    EXPECT_EQ(results[1].BoosterOpened, (std::vector<Int2>{{0, 2}, {2, 2}}));
    EXPECT_TRUE(results[4].BoosterOpened.empty());

    // A dynamite whose hits are all open already yields itself alone.
    auto& data = const_cast<StorageMiniGameData&>(game.Data());
    // With these two open as well, the neighbours of (0, 1) inside the field, (0, 0), (0, 2) and
    // (1, 1), are all open.
    data.Field.SetOpened({0, 0});
    data.Field.SetOpened({2, 0});
    randoms = {0.9, 0.0, 0.0};  // (1, 0) is open, so from (0, 1): along y (0, 2), (0, 0) both open
    const std::vector<OpenResult> alone = game.OpenElementAt({0, 1});
    ASSERT_EQ(alone.size(), 1u);
    // The hit on open cells is still reported, although it opens nothing.
    EXPECT_FALSE(alone[0].BoosterExplosions.empty());
    EXPECT_TRUE(alone[0].BoosterOpened.empty());
}

TEST_F(StorageOpeningTest, PayoutPaysEveryKindWithTheUltimateLast) {
    StorageMiniGame& game = MakeGame();
    RunToEnd(game.New());
    jettons.Set(40);
    meta::StorageMiniGameRewardConfig chest = StoragePrize(100, UniversalRewardType::Chest, "1");
    chest.ChestId = "mini_chest";
    // Builds results by hand, so that the payout can be checked without any draws.
    const auto result = [](Int2 at, meta::StorageMiniGameRewardConfig prize, bool ultimate) {
        OpenResult made;
        made.Position = at;
        made.RewardConfig = std::move(prize);
        made.IsUltimate = ultimate;
        return made;
    };
    // The ultimate prize stands third here on purpose, because the payout has to move it to the
    // end.
    const std::vector<OpenResult> results = {
        result({0, 0}, StoragePrize(2, UniversalRewardType::DynamiteBundle), false),
        result({0, 1}, StoragePrize(3, UniversalRewardType::Gem, "7"), false),
        result({0, 2}, chest, true),
        result({1, 0}, StoragePrize(4, UniversalRewardType::Elixir, "9"), false),
    };
    std::vector<StorageMiniGame::RewardPopup> shown = game.GiveAllRewards(results);
    // Gems, elixir and chest have arrived before any popup has run, so a player who leaves early
    // loses nothing.
    EXPECT_EQ(gems, 7);
    EXPECT_EQ(elixir, 9);
    EXPECT_EQ(chests, std::vector<std::string>{"mini_chest"});
    EXPECT_TRUE(popups.shown.empty()) << "popups wait until awaited";
    // Four results give three popups: the booster is reported but has nothing to show.
    ASSERT_EQ(shown.size(), 3u);
    for (auto& popup : shown) {
        RunToEnd(popup());
    }
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"items", "items", "chest"}));
    using Category = analytics::StorageMiniGameRewardReceivedEventData::RewardType;
    // The reports follow the order of the results, except that the ultimate prize comes last. A
    // booster is reported with an amount of 1.
    ASSERT_EQ(events.rewards.size(), 4u);
    EXPECT_EQ(events.rewards[0].Type, Category::Booster);
    EXPECT_EQ(events.rewards[0].Amount, BigInteger(1));
    EXPECT_EQ(events.rewards[1].Type, Category::Basic);
    EXPECT_EQ(events.rewards[2].Type, Category::Basic);
    EXPECT_EQ(events.rewards[3].Type, Category::Ultimate);
    EXPECT_EQ(events.rewards[3].RewardTypeName, "mini_chest");
    EXPECT_EQ(events.rewards[3].FieldId, 1);
}

TEST_F(StorageOpeningTest, EachPrizeKindPaysReportsAndShows) {
    using Category = analytics::StorageMiniGameRewardReceivedEventData::RewardType;
    struct Case {
        const char* name;
        meta::StorageMiniGameRewardConfig prize;
        std::int64_t amount;
        std::string rewardName;
        std::vector<std::string> shown;
    };
    // The amount is what gets reported, which is not always the number in the prize. For a tobrin
    // the 12 is its level and for a time potion the 5400 are seconds, so both count as 1. A kind
    // that storage does not pay is reported with 0 and shows no popup.
    const Case cases[] = {
        {"gems", StoragePrize(1, UniversalRewardType::Gem, "7"), 7, "", {"items"}},
        {"jettons", StoragePrize(1, UniversalRewardType::Jetton, "6"), 6, "", {"items"}},
        {"crystals", StoragePrize(1, UniversalRewardType::Crystal, "4"), 4, "", {"items"}},
        {"a tobrin", StoragePrize(1, UniversalRewardType::Worker, "12"), 1, "", {"items"}},
        {"a time potion",
         StoragePrize(1, UniversalRewardType::TimePotion, "5400"),
         1,
         "",
         {"time:5400:time_potion_instant_big:5400s"}},
        {"random cards", StoragePrize(1, UniversalRewardType::RandomCard, "3"), 3, "", {"items"}},
        {"random scrolls", StoragePrize(1, UniversalRewardType::RandomScroll, "9"), 9, "scroll", {"items"}},
        {"coins are not a storage prize", StoragePrize(1, UniversalRewardType::Coin, "9"), 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorageMiniGame& game = MakeGame();
        RunToEnd(game.New());
        jettons.Set(20);
        events.rewards.clear();
        popups.shown.clear();
        // The fixture's totals are shared by all rows, so each row starts them from zero again.
        gems = crystals = accelerated = 0;
        workers.clear();
        cards.clear();
        scrolls.clear();
        StorageMiniGame::RewardPopup popup = game.GiveReward(c.prize, false);
        // The popup can be run even for the kind that shows nothing, so callers need no special
        // case.
        RunToEnd(popup());
        EXPECT_EQ(popups.shown, c.shown);
        ASSERT_EQ(events.rewards.size(), 1u);
        EXPECT_EQ(events.rewards[0].Type, Category::Basic);
        EXPECT_EQ(events.rewards[0].Amount, BigInteger(c.amount));
        if (!c.rewardName.empty()) {
            EXPECT_EQ(events.rewards[0].RewardTypeName, c.rewardName);
        }
        switch (c.prize.RewardType) {
            case UniversalRewardType::Jetton:
                EXPECT_EQ(jettons.Value(), 26);
                // The balance after the prize, with the prize in it.
                EXPECT_EQ(events.rewards[0].CoinsCurrency, BigInteger(26));
                break;
            case UniversalRewardType::Worker:
                EXPECT_EQ(workers, std::vector<std::int32_t>{12});
                // The popup shows the level, 12, although the report counts a single tobrin.
                EXPECT_EQ(popups.lastItems.at(0).Amount, BigInteger(12));
                break;
            case UniversalRewardType::TimePotion:
                EXPECT_EQ(accelerated, 5400);
                break;
            case UniversalRewardType::RandomCard:
                // Three cards are spread over two kinds, 2 and 1, and each kind gets an entry in
                // the popup. The drop history grows by one for the whole prize and not by one for
                // each card.
                EXPECT_EQ(cards,
                          (std::vector<std::pair<std::string, std::int32_t>>{{"card_a", 2}, {"card_b", 1}}));
                EXPECT_EQ(popups.lastItems.size(), 2u);
                EXPECT_EQ(game.Data().RandomCardsDropHistory.Values.size(), 1u);
                break;
            case UniversalRewardType::RandomScroll:
                // Nine scrolls are split over two kinds, 4 and 5, and together make up the
                // reported amount.
                EXPECT_EQ(scrolls,
                          (std::vector<std::pair<std::string, std::int64_t>>{{"Ring", 4}, {"Amulet", 5}}));
                EXPECT_EQ(popups.lastItems.size(), 2u);
                break;
            case UniversalRewardType::Crystal:
                EXPECT_EQ(crystals, 4);
                break;
            case UniversalRewardType::Gem:
                EXPECT_EQ(gems, 7);
                break;
            default:
                EXPECT_EQ(gems + crystals, 0);
                break;
        }
    }
    // A tobrin with no free barrel place is lost, and still reported and shown.
    barrelFree = false;
    StorageMiniGame& game = MakeGame();
    RunToEnd(game.New());
    events.rewards.clear();
    popups.shown.clear();
    // The popup is a temporary here. It lives until the end of the whole expression, so until
    // RunToEnd has returned.
    RunToEnd(game.GiveReward(StoragePrize(1, UniversalRewardType::Worker, "3"), false)());
    EXPECT_EQ(events.rewards.size(), 1u);
    EXPECT_EQ(popups.shown, std::vector<std::string>{"items"});
    EXPECT_TRUE(log_.Contains("Couldn't spawn worker barrel."));
}

TEST_F(StorageOpeningTest, PrizeIconsAndInfoTexts) {
    StorageMiniGame& game = MakeGame();
    RunToEnd(game.New());
    meta::StorageMiniGameRewardConfig chest = StoragePrize(9, UniversalRewardType::Chest);
    chest.ChestId = "mini_chest";
    // A gem's key is made of the common prefix and the name of its kind, while time potions and
    // chests use icons of their own.
    EXPECT_EQ(game.GetPrizeIconKey(StoragePrize(1, UniversalRewardType::Gem)),
              "storage_mini_game_reward_Gem");
    EXPECT_EQ(game.GetPrizeIconKey(StoragePrize(1, UniversalRewardType::TimePotion)),
              "time_potion_instant_big");
    EXPECT_EQ(game.GetPrizeIconKey(chest), "chest.img.Wooden");
    // The same number reads differently by kind: a count for elixir, a level for a tobrin, a
    // duration for a time potion. A booster has no text at all.
    EXPECT_EQ(game.GetPrizeInfo(StoragePrize(1, UniversalRewardType::Elixir, "250")), "x250");
    EXPECT_EQ(game.GetPrizeInfo(StoragePrize(1, UniversalRewardType::Worker, "4")),
              "MiniGame_WorkerLevel(4)");
    EXPECT_EQ(game.GetPrizeInfo(StoragePrize(1, UniversalRewardType::TimePotion, "90")), "90s");
    EXPECT_EQ(game.GetPrizeInfo(StoragePrize(1, UniversalRewardType::Dynamite)), "");
    EXPECT_EQ(game.GetPrizeInfo(chest), "chest_name_mini_chest");
    // For the same chest the ultimate variant gives no text where GetPrizeInfo gives the chest's
    // name, so the two cannot replace each other.
    EXPECT_EQ(game.GetUltimatePrizeInfo(chest), "");
}

}  // namespace
}  // namespace tobrins::minigames::storage
