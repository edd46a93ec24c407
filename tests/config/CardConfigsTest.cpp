/*
 * Checks the configs around cards: the card list with its lookups by id, type and rarity, the
 * upgrade costs and rewards, the prices of absent resources and the cards that zones and shafts
 * unlock. Each config is parsed from a small document in the test and then queried. The failing
 * queries shown here do not throw but give an empty, null or zero result; where an error must be
 * logged too, a ScopedLogCapture opened just before the call checks it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/CardType.h"
#include "common/RarityType.h"
#include "common/ShaftType.h"
#include "config/CardConfig.h"
#include "config/CardsConfig.h"
#include "config/CardsUpgradeCostsConfig.h"
#include "config/CardsUpgradeRewardsConfig.h"
#include "config/EventCardUnlockConfig.h"
#include "meta/GetAbsentResourceConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config {

using meta::GetAbsentResourceConfig;
namespace {

using common::CardType;
using common::RarityType;
using common::ShaftType;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// Reduces the cards to their ids in list order, so one comparison covers both which cards there
// are and how they are ordered.
std::vector<std::string> Ids(const std::vector<CardConfig>& cards) {
    std::vector<std::string> ids;
    for (const CardConfig& card : cards) {
        ids.push_back(card.Id);
    }
    return ids;
}

// Parses the same three cards anew for each test, so a test may change its config without
// affecting the others.
class CardsConfigTest : public ::testing::Test {
protected:
    CardsConfigTest() {
        // This capture ends with the constructor, so the warnings of reading are counted into a
        // member, and each test opens its own capture for what it calls.
        ScopedLogCapture log;
        // Keys name the cards: "b" has no "id" of its own, "c" names itself differently.
        config_ = *platform::json::FromJson<CardsConfig>(
            R"({"a":{"id":"a","type":"WorkerLimit","rarity":"Rare","parameters":[1,2.5]},)"
            R"("b":{"type":"FirstShaftManager","rarity":"Common"},)"
            R"("c":{"id":"other","type":"WorkerLimit","rarity":"Common"}})");
        readWarnings_ = log.Count(LogLevel::Warning);
    }

    CardsConfig config_;
    std::size_t readWarnings_ = 0;
};

TEST_F(CardsConfigTest, CardsAreReadInFileOrderUnderTheirKeys) {
    EXPECT_EQ(Ids(config_.Cards), (std::vector<std::string>{"a", "b", "c"}));
    // Only c counts: its written id "other" differs from its key. Card b has no id, takes its key
    // and gives no warning.
    EXPECT_EQ(readWarnings_, 1u) << "the card whose id differs from its key";
    ASSERT_NE(config_.GetCard("a"), nullptr);
    EXPECT_EQ(config_.GetCard("a")->Parameters, (std::vector<float>{1.0F, 2.5F}));
    EXPECT_EQ(config_.GetCard("c")->Type, CardType::WorkerLimit);
    EXPECT_TRUE(config_.Contains("b"));

    ScopedLogCapture log;
    // The key replaced the written id, so the card is found as c and asking for "other" gives null
    // and an error.
    EXPECT_EQ(config_.GetCard("other"), nullptr);
    EXPECT_TRUE(log.Contains("Cards> Card with id: other Not Found", LogLevel::Error));

    const auto again = platform::json::FromJson<CardsConfig>(platform::json::ToJson(config_));
    EXPECT_EQ(again->Cards, config_.Cards);
}

TEST_F(CardsConfigTest, ListsByKindAndRarityAreMadeOnceInConfigOrder) {
    // These first queries make the lists that are kept, the empty ones for Wizard and Magical
    // included, before more cards are added below.
    EXPECT_EQ(Ids(config_.GetCardsByType(CardType::WorkerLimit)), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(config_.GetCardsByType(CardType::Wizard).empty());
    EXPECT_EQ(Ids(config_.GetCardsByRarity(RarityType::Common)), (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(config_.GetCardsByRarity(RarityType::Magical).empty());

    // Far more cards than the vector held, so it must grow: the kept lists are unaffected.
    for (int index = 0; index < 64; ++index) {
        config_.Cards.push_back(
            CardConfig{"late" + std::to_string(index), CardType::Wizard, RarityType::Magical});
    }
    // The 64 added cards are all Wizard and Magical, yet both lists stay empty: after the first
    // query the getters do not see changes to Cards.
    EXPECT_TRUE(config_.GetCardsByType(CardType::Wizard).empty());
    EXPECT_TRUE(config_.GetCardsByRarity(RarityType::Magical).empty());
    // Growing the vector moves its cards to new storage, so a kept list that pointed into the old
    // storage would break here.
    EXPECT_EQ(Ids(config_.GetCardsByType(CardType::WorkerLimit)), (std::vector<std::string>{"a", "c"}));
}

TEST(CardConfigTest, TokensAndSpritesComeFromTheIdAndRarity) {
    // Only the id and the rarity enter the names below; the type appears in none of them.
    const CardConfig card{"miner", CardType::GeneratorSpeed, RarityType::Epic};
    const std::vector<std::pair<std::string, std::string>> rows = {
        {card.GetNameToken(), "card_name_miner"},
        {card.GetDescriptionToken(), "card_description_miner"},
        {card.GetParameterToken(), "card_parameter_miner"},
        {card.GetParameterFormattingToken(), "card_parameter_format_miner"},
        {card.GetNameWithIconToken(), "card_name_with_icon_miner"},
        {card.GetIcon(), "card_icon_miner"},
        {card.GetCardRarityTitleBackground(), "card_rarity_title_Epic"},
        {card.GetCardPopupRarityTitleBackground(), "card_popup_rarity_title_Epic"},
    };
    for (const auto& [actual, expected] : rows) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(CardsUpgradeConfigsTest, CostsAreLookedUpByRarityAndLevel) {
    const auto costs = platform::json::FromJson<CardsUpgradeCostsConfig>(
        R"({"Common":[{"elixir":10,"cards":2},{"elixir":30,"cards":4}],"Rare":[]})");
    ASSERT_TRUE(costs.has_value());
    // The maximum level is the number of entries, here 2, so level 2 itself has no further cost.
    EXPECT_EQ(costs->GetCardUpgradeMaxLevel(RarityType::Common), 2);
    EXPECT_EQ(costs->GetCardUpgradeMaxLevel(RarityType::Rare), 0);
    // Levels count from 0, so level 1 is the second entry, with 30 elixir and 4 cards.
    EXPECT_EQ(costs->GetUpgradeCost(RarityType::Common, 1), (CardUpgradeCostConfig{30, 4}));

    // A rarity the config lacks or a level outside its list is logged and has no cost.
    const struct {
        RarityType rarity;
        int level;
    } missing[] = {
        {RarityType::Common, 2}, {RarityType::Common, -1}, {RarityType::Rare, 0}, {RarityType::Epic, 0}};
    for (const auto& row : missing) {
        // A new capture for each row makes the count of 1 apply to this call alone.
        ScopedLogCapture log;
        EXPECT_EQ(costs->GetUpgradeCost(row.rarity, row.level), std::nullopt) << row.level;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("Cards> "));
    }
    ScopedLogCapture log;
    // A rarity the config lacks gives 0, like the empty Rare list above, and its name goes into
    // the logged error.
    EXPECT_EQ(costs->GetCardUpgradeMaxLevel(RarityType::Epic), 0);
    EXPECT_TRUE(log.Contains("CardRarity:Epic", LogLevel::Error));
}

TEST(CardsUpgradeConfigsTest, RewardLevelsAreClampedIntoTheRaritysList) {
    // The third amount is far too large for 64 bits and must keep all its digits, which is why the
    // amounts are compared as text.
    const auto rewards = platform::json::FromJson<CardsUpgradeRewardsConfig>(
        R"({"Common":[{"crystals":1},{"crystals":2},{"crystals":123456789012345678901234567890}],"Rare":[]})");
    ASSERT_TRUE(rewards.has_value());
    const struct {
        RarityType rarity;
        int level;
        const char* crystals;
        // Null means that nothing at all may be logged: a level outside the list is clamped
        // silently, while a missing or empty list is an error.
        const char* error;
    } rows[] = {
        {RarityType::Common, 1, "2", nullptr},
        {RarityType::Common, -1, "1", nullptr},
        {RarityType::Common, INT_MIN, "1", nullptr},
        {RarityType::Common, 3, "123456789012345678901234567890", nullptr},
        {RarityType::Common, INT_MAX, "123456789012345678901234567890", nullptr},
        {RarityType::Epic, 0, "0", "Cards> Card upgrade rewards not found. CardRarity:Epic"},
        {RarityType::Rare, 0, "0", "Cards> Card rewards list is empty. CardRarity:Rare"},
    };
    // The Common list has three entries, levels 0 to 2, so -1 and INT_MIN give the first and 3 and
    // INT_MAX the last. The extreme values would also expose arithmetic on the level that
    // overflows.
    for (const auto& row : rows) {
        ScopedLogCapture log;
        EXPECT_EQ(rewards->GetUpgradeRewardCrystals(row.rarity, row.level).ToString(), row.crystals)
            << row.level;
        if (row.error != nullptr) {
            EXPECT_TRUE(log.Contains(row.error, LogLevel::Error)) << row.error;
        } else {
            EXPECT_TRUE(log.Messages().empty());
        }
    }
}

TEST(GetAbsentResourceConfigTest, PricesAreReadAndAMissingCardRarityIsFree) {
    const auto prices = platform::json::FromJson<GetAbsentResourceConfig>(
        R"({"elixir":0.5,"crystal":2,"cards":{"Common":1.5,"Epic":20}})");
    ASSERT_TRUE(prices.has_value());
    EXPECT_FLOAT_EQ(prices->AbsentElixirPrice, 0.5F);
    EXPECT_FLOAT_EQ(prices->AbsentCrystalPrice, 2.0F);
    EXPECT_FLOAT_EQ(prices->GetCardPrice(RarityType::Epic), 20.0F);
    // Rare is not among the card prices, so its price comes out as 0.
    EXPECT_FLOAT_EQ(prices->GetCardPrice(RarityType::Rare), 0.0F);
}

// The zones are written out of order and one is negative, so a result in zone order cannot come
// from the file order by chance.
class EventCardUnlockConfigTest : public ::testing::Test {
protected:
    // Zones in file order 2, 0, 7, -1.
    EventCardUnlockConfig config_ = *platform::json::FromJson<EventCardUnlockConfig>(
        R"({"zoneUnlockCards":{"2":["c","d"],"0":["a"],"7":["z"],"-1":["neg"]},)"
        R"("shaftUnlockCards":{"First":["s1"],"Smithy":["sm","s1"]}})");
};

TEST_F(EventCardUnlockConfigTest, ZonesUpToTheOneAskedGiveTheirCardsInZoneOrder) {
    const struct {
        int zone;
        std::vector<std::string> cards;
    } rows[] = {
        {-1, {}},
        {0, {"a"}},
        {1, {"a"}},
        {2, {"a", "c", "d"}},
        {6, {"a", "c", "d"}},
        {INT_MAX, {"a", "c", "d", "z"}},
    };
    // The zone is an upper limit: 6 has no cards of its own but gives those of 0 and 2. The card
    // of zone -1 is in none of the results, not even when -1 is asked for.
    for (const auto& row : rows) {
        // The old entry must be gone afterwards: the call replaces the content of the list and
        // does not add to it, also when it finds nothing.
        std::vector<std::string> cards{"stale"};
        EXPECT_EQ(config_.TryGetAllUnlockedCards(row.zone, cards), !row.cards.empty()) << row.zone;
        EXPECT_EQ(cards, row.cards) << row.zone;
    }
    // Asked for a single zone, the config gives only that zone's cards, so the "a" of zone 0 is
    // not included.
    EXPECT_EQ(config_.GetUnlockedCards(2), (std::vector<std::string>{"c", "d"}));
    EXPECT_TRUE(config_.GetUnlockedCards(3).empty());
}

TEST_F(EventCardUnlockConfigTest, ShaftsGiveTheirCardsInTheOrderAskedWithRepeats) {
    std::vector<std::string> cards;
    const std::vector<ShaftType> shafts{ShaftType::Smithy, ShaftType::Second, ShaftType::First};
    EXPECT_TRUE(config_.TryGetAllUnlockedCards(shafts, cards));
    // Smithy gives sm and s1, Second has no entry and is passed over, and First gives s1 again;
    // the repeat is kept.
    EXPECT_EQ(cards, (std::vector<std::string>{"sm", "s1", "s1"}));

    const std::vector<ShaftType> none{ShaftType::Second};
    // cards still holds the three ids from the call before, so the check below shows that a lookup
    // without a result empties the list.
    EXPECT_FALSE(config_.TryGetAllUnlockedCards(none, cards));
    EXPECT_TRUE(cards.empty());
    EXPECT_EQ(config_.GetUnlockedCards(ShaftType::First), (std::vector<std::string>{"s1"}));
    EXPECT_TRUE(config_.GetUnlockedCards(ShaftType::Tenth).empty());
}

}  // namespace
}  // namespace tobrins::config
