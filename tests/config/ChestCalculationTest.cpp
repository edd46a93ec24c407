/*
 * Checks the chest helpers against small configs and amounts built in code or parsed from inline
 * JSON, so no content documents are read. The cases follow a chest from finding its config by a
 * current or outdated id, through splitting rewards into base and bonus parts and mapping sources
 * and looks to analytics ids, to reading the config and saving a preview. Most inputs stand in row
 * tables whose text is printed when a row fails. Where an error log is part of the expected
 * result, a log capture is opened just before the call, so its count covers that call alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config/ChestConfig.h"
#include "config/ChestConfigExtensions.h"
#include "config/ChestExtensions.h"
#include "config/ChestRewardsBaseExtensions.h"
#include "config/ChestRewardsExtensions.h"
#include "config/ChestSourceExtensions.h"
#include "config/ChestState.h"
#include "config/ChestsConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config {
namespace {

using common::ChestSource;
using common::ChestVisualType;
using common::RareItemType;
using common::RarityType;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::numeric::BigInteger;

// Holds no state; it only gives the id lookup tests a shared way to build a config.
class DeprecatedChestTest : public ::testing::Test {
protected:
    // Each chest gets its id both as key and as Id, because the lookup goes by key while the tests
    // compare the Id of the chest returned. The order of ids matters: the config keeps insertion
    // order, and the expected answers depend on which chest comes first.
    static ChestsConfig Chests(const std::vector<std::string>& ids) {
        ChestsConfig chests;
        for (const std::string& id : ids) {
            ChestConfig chest;
            chest.Id = id;
            chests.insert_or_assign(id, chest);
        }
        return chests;
    }
};

TEST_F(DeprecatedChestTest, AnOldIdFindsTheFirstCurrentChestOfItsKind) {
    // chest_royal stands first so that the fallback is easy to recognise, and two gold chests are
    // present so that "Chest_Gold_2" shows the earlier one winning. Forged_Chest has capitals to
    // show that case is ignored on both sides of the match.
    const ChestsConfig chests =
        Chests({"chest_royal", "chest_gold_new", "Forged_Chest", "chest_wood", "chest_gold_other", "iron"});
    // An exact id is returned as it is. Otherwise a word in the old id picks the chest:
    // "gold_wood" gives chest_wood although chest_gold_new comes earlier in the config, so the
    // order of the words decides before the order of the chests. "silver_7" has no silver chest to
    // find and gets the first chest without an error, while "mystery" and the empty id get the
    // same chest with one error.
    const struct {
        const char* id;
        const char* expected;
        bool logged;
    } rows[] = {
        {"chest_gold_new", "chest_gold_new", false},
        {"Chest_Gold_2", "chest_gold_new", false},
        {"forged_chest_old", "Forged_Chest", false},
        {"FORGED", "Forged_Chest", false},
        // The list order decides between two words.
        {"gold_wood", "chest_wood", false},
        {"silver_7", "chest_royal", false},
        {"forgen_chest", "chest_royal", true},
        {"mystery", "chest_royal", true},
        {"", "chest_royal", true},
    };
    for (const auto& row : rows) {
        // A new capture for each row keeps an error logged by an earlier row out of this row's
        // count.
        ScopedLogCapture log;
        const ChestConfig* chest = ChestConfigExtensions::Get(chests, row.id);
        // Must stop the test on null, since the next line dereferences the chest.
        ASSERT_NE(chest, nullptr) << row.id;
        EXPECT_EQ(chest->Id, row.expected) << row.id;
        EXPECT_EQ(log.Count(LogLevel::Error), row.logged ? 1u : 0u) << row.id;
    }
    // The message carries the id in lower case: "Old_Mystery" is reported as old_mystery.
    ScopedLogCapture log;
    ChestConfigExtensions::ReplaceDeprecatedChest("Old_Mystery", chests);
    EXPECT_TRUE(log.Contains("Chests> Can't Replace Deprecated Chest id: old_mystery", LogLevel::Error));
}

// With no first chest to fall back on the lookup returns null, so callers have to be ready for
// that even with a well-formed id. It logs exactly one error.
TEST_F(DeprecatedChestTest, AConfigWithoutChestsHasNoAnswer) {
    ScopedLogCapture log;
    EXPECT_EQ(ChestConfigExtensions::Get(ChestsConfig{}, "wooden_chest"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Chests> "));
}

// Builds one side of a rewards comparison. Counts of 0 are stored as real entries, not skipped,
// which the rows about dropping empty entries rely on. If an id or type is repeated, the last
// count wins.
ChestRewardsBase Amounts(int crowns, int elixirs, int jettons, std::int64_t seconds,
                         std::vector<std::pair<std::string, int>> cards,
                         std::vector<std::pair<RareItemType, int>> scrolls = {}) {
    ChestRewardsBase rewards;
    rewards.Crowns = crowns;
    rewards.Elixirs = elixirs;
    rewards.Jettons = jettons;
    rewards.TemporaryNoAdsDurationSeconds = seconds;
    for (const auto& [id, count] : cards) {
        rewards.Cards.insert_or_assign(id, BigInteger(count));
    }
    for (const auto& [type, count] : scrolls) {
        rewards.Scrolls.insert_or_assign(type, BigInteger(count));
    }
    return rewards;
}

// Subtraction goes field by field and entry by entry. In the first row crowns give 10 - 3 = 7,
// card A stays at 5, and B gives 2 - 2 = 0 and so loses its entry. A bonus above the total gives
// 0, as with crowns 2 - 5. In the last row the maximum less -1 would overflow 64 bits, and the
// result has to stay at the maximum.
TEST(ChestRewardsTest, TheBasePartIsTheTotalsLessTheBonusNeverBelowZero) {
    using S = RareItemType;
    const struct {
        const char* name;
        ChestRewardsBase totals;
        ChestRewardsBase bonus;
        ChestRewardsBase base;
    } rows[] = {
        {"cards used up by the bonus are dropped", Amounts(10, 0, 0, 0, {{"A", 5}, {"B", 2}}),
         Amounts(3, 0, 0, 0, {{"B", 2}}), Amounts(7, 0, 0, 0, {{"A", 5}})},
        {"scrolls alike", Amounts(0, 50, 4, 60, {}, {{S::WorkerLimit, 3}, {S::ObstacleReward, 1}}),
         Amounts(0, 20, 1, 30, {}, {{S::ObstacleReward, 1}}),
         Amounts(0, 30, 3, 30, {}, {{S::WorkerLimit, 3}})},
        {"a larger bonus leaves 0", Amounts(2, 5, 1, 10, {{"A", 1}}), Amounts(5, 9, 4, 3600, {{"A", 3}}),
         Amounts(0, 0, 0, 0, {})},
        {"a bonus card without a base entry is dropped", Amounts(0, 0, 0, 0, {{"A", 2}}),
         Amounts(0, 0, 0, 0, {{"Z", 1}}), Amounts(0, 0, 0, 0, {{"A", 2}})},
        {"entries already at 0 go too", Amounts(1, 1, 1, 1, {{"A", 0}, {"B", 4}}), Amounts(0, 0, 0, 0, {}),
         Amounts(1, 1, 1, 1, {{"B", 4}})},
        {"seconds at the limits", Amounts(0, 0, 0, std::numeric_limits<std::int64_t>::max(), {}),
         Amounts(0, 0, 0, -1, {}), Amounts(0, 0, 0, std::numeric_limits<std::int64_t>::max(), {})},
    };
    for (const auto& row : rows) {
        ChestRewards rewards;
        // The cast assigns only the amounts shared with the base type; the bonus part is set
        // separately on the next line.
        static_cast<ChestRewardsBase&>(rewards) = row.totals;
        rewards.BonusRewards = row.bonus;
        EXPECT_EQ(ChestRewardsExtensions::GetBaseRewards(rewards), row.base) << row.name;
    }

    // Without a bonus part the totals are the base, as they are.
    ChestRewards noBonus;
    // Card A at 0 keeps its entry here, unlike in the rows above, because entries are dropped only
    // when there is a bonus part to subtract.
    static_cast<ChestRewardsBase&>(noBonus) = Amounts(4, 3, 2, 1, {{"A", 0}});
    EXPECT_EQ(ChestRewardsExtensions::GetBaseRewards(noBonus), Amounts(4, 3, 2, 1, {{"A", 0}}));
}

TEST(ChestRewardsTest, TotalsMadeFromAmountsOwnTheirMaps) {
    const ChestRewardsBase source = Amounts(1, 2, 3, 4, {{"A", 5}}, {{RareItemType::WorkerLimit, 6}});
    ChestRewards rewards = ChestRewardsBaseExtensions::ToChestRewards(source);
    EXPECT_EQ(static_cast<const ChestRewardsBase&>(rewards), source);
    // The bonus part is present but empty, which differs from having none: a later split will take
    // the subtracting path.
    ASSERT_TRUE(rewards.BonusRewards.has_value());
    EXPECT_EQ(*rewards.BonusRewards, ChestRewardsBase{});

    // One map grows and the other shrinks, so a map shared with the source would show up as a
    // changed size there.
    rewards.Cards.insert_or_assign("B", BigInteger(1));
    rewards.Scrolls.erase(RareItemType::WorkerLimit);
    EXPECT_EQ(source.Cards.size(), 1u);
    EXPECT_EQ(source.Scrolls.size(), 1u);
}

// A source without an analytics id gives -1 and logs one error; a source with an id logs nothing.
TEST(ChestSourceTest, SourcesHaveAnalyticsIdsAndSomeTextsNameThem) {
    const std::map<ChestSource, std::int32_t> ids = {
        {ChestSource::Unknown, -1},    {ChestSource::ChestInRock, 1},  {ChestSource::Rock, 2},
        {ChestSource::Shaft, 3},       {ChestSource::Gate, 4},         {ChestSource::Portal, 5},
        {ChestSource::StorePaid, 6},   {ChestSource::StoreFree, 7},    {ChestSource::Event, 8},
        {ChestSource::Promotion, 9},   {ChestSource::MiniGame, -1},    {ChestSource::Mail, 10},
        {ChestSource::Cones, -1},      {ChestSource::Surprise, -1},    {ChestSource::Vudovorav, -1},
        {ChestSource::DailyTasks, 12}, {ChestSource::JettonsShop, 13}, {ChestSource::RubyPromotion, 14},
    };
    // A map silently drops a repeated key, so the size proves that no source was listed twice by
    // mistake.
    ASSERT_EQ(ids.size(), 18u);
    for (const auto& [source, id] : ids) {
        ScopedLogCapture log;
        EXPECT_EQ(ChestSourceExtensions::ToAnalytics(source), id) << static_cast<int>(source);
        EXPECT_EQ(log.Count(LogLevel::Error), id < 0 ? 1u : 0u) << static_cast<int>(source);
    }
    ScopedLogCapture log;
    ChestSourceExtensions::ToAnalytics(ChestSource::MiniGame);
    EXPECT_TRUE(log.Contains("Analytics error. Unexpected chest source MiniGame", LogLevel::Error));

    // Several texts may name one source, and the match is case-sensitive: "cones" is known but
    // "Cones" is not. Unmatched and empty texts give Unknown.
    const std::vector<std::pair<const char*, ChestSource>> texts = {
        {"cones", ChestSource::Cones},
        {"jettonsShop", ChestSource::JettonsShop},
        {"jettonsShopBonusReward", ChestSource::JettonsShop},
        {"dailyQuestReward", ChestSource::DailyTasks},
        {"dailyQuestHammersReward", ChestSource::DailyTasks},
        {"LevelProgressReward", ChestSource::RubyPromotion},
        {"Cones", ChestSource::Unknown},
        {"levelProgressReward", ChestSource::Unknown},
        {"shop", ChestSource::Unknown},
        {"", ChestSource::Unknown},
    };
    for (const auto& [text, source] : texts) {
        EXPECT_EQ(ChestSourceExtensions::GetSource(text), source) << text;
    }
}

TEST(ChestLookTest, LooksHaveNameTokensAndAnalyticsIds) {
    const struct {
        ChestVisualType look;
        const char* token;
        std::int32_t analytics;
    } rows[] = {
        {ChestVisualType::Wooden, "ChestNameWooden", 1}, {ChestVisualType::Forged, "ChestNameForged", 3},
        {ChestVisualType::Iron, "ChestNameIron", 2},     {ChestVisualType::Silver, "ChestNameSilver", 4},
        {ChestVisualType::Golden, "ChestNameGolden", 5}, {ChestVisualType::Royal, "ChestNameRoyal", 6},
        {ChestVisualType::Super, "ChestNameSuper", 7},   {ChestVisualType::Mega, "ChestNameMega", 8},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ChestExtensions::GetNameToken(row.look), row.token);
        EXPECT_EQ(ChestExtensions::ChestVisualTypeToAnalytics(row.look), row.analytics) << row.token;
    }
    ScopedLogCapture log;
    // 12 lies outside the looks listed above, so the cast forces the fallback: -1, with the raw
    // number in the error.
    EXPECT_EQ(ChestExtensions::ChestVisualTypeToAnalytics(static_cast<ChestVisualType>(12)), -1);
    EXPECT_TRUE(log.Contains("Chests> Unexpected chest 12", LogLevel::Error));
}

// An enum may be written by name or by number: "Golden" and 2 are both accepted, the latter giving
// Iron. A formula missing from the JSON stays an empty optional.
TEST(ChestConfigTest, AChestIsReadWithItsKeysAndKeepsItsDropChancesFromTheFirstUse) {
    const auto chests = platform::json::FromJson<ChestsConfig>(
        R"({"b_chest":{"id":"b_chest","type":"Golden","rarityWeights":{"Common":"70","Rare":"5"},)"
        R"("guaranteedCards":{"Epic":"1"},"totalCardsFormula":"6","temporaryNoAdsDurationSeconds":3600},)"
        R"("a_chest":{"id":"a_chest","type":2}})");
    ASSERT_TRUE(chests.has_value());
    ASSERT_EQ(chests->size(), 2u);
    // Document order is kept, since sorting by key would put a_chest first.
    EXPECT_EQ(chests->begin()->first, "b_chest");
    const ChestConfig& golden = chests->at("b_chest");
    EXPECT_EQ(golden.Type, ChestVisualType::Golden);
    EXPECT_EQ(golden.ChestNameToken(), "ChestNameGolden");
    EXPECT_EQ(golden.TemporaryNoAdsDurationSeconds, 3600);
    EXPECT_EQ(golden.GuaranteedCards.at(RarityType::Epic), "1");
    EXPECT_FALSE(golden.MinJettonFormula.has_value());
    EXPECT_EQ(chests->at("a_chest").Type, ChestVisualType::Iron);

    // A copy is needed because the parsed chest is const and its weights are changed below.
    ChestConfig chest = golden;
    const config::CardDropChances& chances = chest.CardDropChances();
    EXPECT_EQ(chances.size(), 2u);
    EXPECT_EQ(chances.at(RarityType::Common), "70");
    // The drop chances were already built by the first call, so this third weight never reaches
    // them: the same object comes back, still with 2 entries. Weights must therefore be final
    // before the first use.
    chest.RarityWeights.insert_or_assign(RarityType::Epic, "1");
    EXPECT_EQ(&chest.CardDropChances(), &chances);
    EXPECT_EQ(chest.CardDropChances().size(), 2u);
}

TEST(ChestStateTest, APreviewSurvivesASave) {
    ChestState state;
    state.Crowns = 12;
    // Total is base plus bonus, 12 + 3 = 15. The fractions used here are exact in binary, so they
    // print in short form and the text comparisons hold.
    state.Elixir = ElixirRewardInfo(10, 20, 15, 12, 3, 0.25F);
    state.JettonDropChance = 0.5F;
    state.JettonsMin = 1;
    state.JettonsMax = 3;
    state.Scrolls = ChestScrollsRewardInfo(6, 5, 1, 0.5F, 0.25F);
    state.RandomCards = ChestCardsRewardInfo(4, 3, 1, 0.25F);
    state.GuaranteedCards.emplace_back(RarityType::Rare, 2, 2, 0, 0.25F);
    const std::string text = platform::json::ToJson(state);
    // The names inside the elixir object are capitalised while the outer key is not; a saved
    // preview depends on this exact spelling.
    EXPECT_NE(
        text.find(R"("elixir":{"Min":10,"Max":20,"Total":15,"Base":12,"Bonus":3,"MagicLevelBonus":0.25})"),
        std::string::npos)
        << text;
    const auto read = platform::json::FromJson<ChestState>(text);
    ASSERT_TRUE(read.has_value());
    // Writing the loaded state again and comparing the texts covers every saved field at once,
    // including those with no check of their own below.
    EXPECT_EQ(platform::json::ToJson(*read), text);
    EXPECT_EQ(read->GuaranteedCards, state.GuaranteedCards);
    EXPECT_EQ(
        read->Elixir.ToString(),
        "ElixirRewardInfo { Min = 10, Max = 20, Total = 15, Base = 12, Bonus = 3, MagicLevelBonus = 0.25 }");
    EXPECT_EQ(
        read->RandomCards.ToString(),
        "ChestCardsRewardInfo { TotalCards = 4, BaseCards = 3, BonusCards = 1, MagicLevelBonus = 0.25 }");
    EXPECT_EQ(read->Scrolls, state.Scrolls);
    EXPECT_EQ(
        read->Scrolls.ToString(),
        "ChestScrollsRewardInfo { ScrollTotal = 6, ScrollsBase = 5, ScrollsBonus = 1, DropChance = 0.5, "
        "MagicLevelBonus = 0.25 }");
}

// Queued chests were saved while no chest had scrolls to show; those saves still load.
TEST(ChestStateTest, AnEarlierSaveWithoutScrollsLoads) {
    // The three forms are a null, an empty object and no scrolls key at all; the crowns entry only
    // fills the place before the comma. The jettonsMax that follows shows that reading carries on
    // past the scrolls.
    for (const char* scrolls : {R"("scrolls":null)", R"("scrolls":{})", R"("crowns":0)"}) {
        const auto read =
            platform::json::FromJson<ChestState>(std::string("{") + scrolls + R"(,"jettonsMax":3})");
        ASSERT_TRUE(read.has_value()) << scrolls;
        EXPECT_EQ(read->Scrolls, ChestScrollsRewardInfo()) << scrolls;
        EXPECT_EQ(read->JettonsMax, 3) << scrolls;
    }
}

}  // namespace
}  // namespace tobrins::config
