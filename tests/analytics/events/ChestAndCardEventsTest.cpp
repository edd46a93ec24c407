/*
 * Checks the events for opened chests and for card levels reached. Each fixture joins subjects and
 * lookup functions to one event group, and the functions read fixture members, so a test changes a
 * member and emits to see the new result. A chest is reported only in the main mode and with its
 * contents as texts. A card is reported only if both its config and its upgrade rewards are found,
 * and its level is counted differently for one rarity.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "analytics/events/CardEvents.h"
#include "analytics/events/ChestEvents.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using common::RarityType;
using platform::json::Value;
using platform::numeric::BigInteger;
using test_support::RecordingAnalytics;

class ChestEventsTest : public ::testing::Test {
protected:
    ChestEventsTest() {
        ChestEventsSources sources;
        sources.ChestOpen = opened_;
        // Asked when a chest opens, so a test can switch the mode after the group has been built.
        sources.IsMainMode = [this] { return mainMode_; };
        sources.TotalCards = [this](const config::ChestConfig&) { return totalCards_; };
        sources.GuaranteedCards = [this](const config::ChestConfig&) { return guaranteed_; };
        events_ = std::make_unique<ChestEvents>(analytics_, std::move(sources));
        events_->Initialize();
    }

    // Emits a chest with the same contents each time, so only the visual type varies between
    // calls. The scrolls are one kind with a count of 5, which tells the number of kinds, 1, apart
    // from the amount.
    void Open(common::ChestVisualType type) {
        ChestOpened chest;
        chest.Config.Id = "chest_silver";
        chest.Config.Type = type;
        chest.Rewards.Elixirs = BigInteger(1500);
        chest.Rewards.Jettons = BigInteger(0);
        chest.Rewards.Scrolls.insert_or_assign(common::RareItemType{}, BigInteger(5));
        opened_.OnNext(chest);
    }

    RecordingAnalytics analytics_;
    platform::reactive::Subject<ChestOpened> opened_;
    bool mainMode_ = true;
    std::int32_t totalCards_ = 3;
    // Two guaranteed cards against a total of 3: the event is expected to carry 2 as
    // fixed_cards_amount and the remaining 3 - 2 = 1 as flex_cards_amount.
    std::vector<config::GuaranteedCardsRewardInfo> guaranteed_{{RarityType::Rare, 1, 1, 0, 0.0f},
                                                               {RarityType::Epic, 1, 1, 0, 0.0f}};
    // Last of the members, so the group is destroyed before the subject and the values that its
    // functions read through this.
    std::unique_ptr<ChestEvents> events_;
};

TEST_F(ChestEventsTest, AChestOfTheMainGameIsToldWithItsContentsAsTexts) {
    Open(common::ChestVisualType::Silver);
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"chest_open"}));
    const AnalyticsEventInfo& event = analytics_.events[0];
    EXPECT_EQ(event.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(event),
              (std::vector<std::string>{"id", "type", "elixir_amount", "fixed_cards_amount",
                                        "flex_cards_amount", "jettons_amount", "scrolls_amount"}));
    EXPECT_EQ(*event.Find("id"), Value("chest_silver"));
    // The type is sent as a number, while the amounts below must be texts; Value(1500) in place of
    // Value("1500") would be a different value.
    EXPECT_EQ(*event.Find("type"), Value(4));
    EXPECT_EQ(*event.Find("elixir_amount"), Value("1500"));
    EXPECT_EQ(*event.Find("fixed_cards_amount"), Value("2"));
    EXPECT_EQ(*event.Find("flex_cards_amount"), Value("1"));
    // A zero amount is still sent, as the text 0, and its key is not left out.
    EXPECT_EQ(*event.Find("jettons_amount"), Value("0"));
    // Kinds of scrolls, not their count.
    EXPECT_EQ(*event.Find("scrolls_amount"), Value("1"));
}

TEST_F(ChestEventsTest, TheVisualTypeHasItsAnalyticsNumber) {
    using common::ChestVisualType;
    // Silver is missing here because the test above covers it with 4. Forged maps to 3 and Iron to
    // 2.
    const std::vector<std::pair<ChestVisualType, std::int32_t>> cases{
        {ChestVisualType::Wooden, 1}, {ChestVisualType::Forged, 3}, {ChestVisualType::Iron, 2},
        {ChestVisualType::Golden, 5}, {ChestVisualType::Royal, 6},  {ChestVisualType::Super, 7},
        {ChestVisualType::Mega, 8}};
    for (const auto& [type, number] : cases) {
        analytics_.events.clear();
        Open(type);
        ASSERT_EQ(analytics_.events.size(), 1u);
        EXPECT_EQ(*analytics_.events[0].Find("type"), Value(number)) << static_cast<int>(type);
    }
    platform::log::ScopedLogCapture log;
    analytics_.events.clear();
    // No enumerator is meant by 42. The chest is still reported, with type -1, so an unknown look
    // does not lose the event.
    Open(static_cast<ChestVisualType>(42));
    ASSERT_EQ(analytics_.events.size(), 1u);
    EXPECT_EQ(*analytics_.events[0].Find("type"), Value(-1));
}

TEST_F(ChestEventsTest, AChestOfALiveEventIsNotTold) {
    // The chest would be reported as 1 in the main mode; the flag alone holds the event back.
    mainMode_ = false;
    Open(common::ChestVisualType::Wooden);
    EXPECT_TRUE(analytics_.events.empty());
}

class CardEventsTest : public ::testing::Test {
protected:
    CardEventsTest() {
        CardEventsSources sources;
        sources.CardLevelChanged = levelChanged_;
        // Knows a single id and returns the current card_, so tests describe the next card by
        // changing that member. Any other id acts as a card without a config.
        sources.FindCard = [this](const std::string& id) -> std::optional<CardLevelInfo> {
            if (id != "card_1") {
                return std::nullopt;
            }
            return card_;
        };
        // The amount is built from the index asked for, so the value in the event reveals which
        // entry was looked up. Legendary has none, which gives the tests a card without upgrade
        // rewards.
        sources.UpgradeCrystals = [](RarityType rarity, std::int32_t index) -> std::optional<BigInteger> {
            if (rarity == RarityType::Legendary) {
                return std::nullopt;
            }
            return BigInteger(100 + index);
        };
        sources.Elixir = [] { return BigInteger(77); };
        sources.Crystals = [] { return BigInteger(8); };
        sources.Place = [this] { return place_; };
        events_ = std::make_unique<CardEvents>(analytics_, std::move(sources));
        events_->Initialize();
    }

    RecordingAnalytics analytics_;
    platform::reactive::Subject<std::string> levelChanged_;
    // The name differs from the lookup id card_1 on purpose of telling them apart: the event's id
    // must be FirstShaftManager, not the id that came through the stream.
    CardLevelInfo card_{"FirstShaftManager", RarityType::Rare, 4};
    Value place_;
    std::unique_ptr<CardEvents> events_;
};

TEST_F(CardEventsTest, ALevelReachedIsToldWithTheCrystalsOfThatUpgrade) {
    place_ = Value("3");
    levelChanged_.OnNext("card_1");
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"card_level_achieved"}));
    const AnalyticsEventInfo& event = analytics_.events[0];
    EXPECT_EQ(event.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(event),
              (std::vector<std::string>{"id", "rarity", "item_level", "amount", "soft_currency",
                                        "soft2_currency", "place"}));
    EXPECT_EQ(*event.Find("id"), Value("FirstShaftManager"));
    // The number sent is the enum value plus one, as the cast in the next test spells out, so Rare
    // with value 2 becomes 3.
    EXPECT_EQ(*event.Find("rarity"), Value(3));
    EXPECT_EQ(*event.Find("item_level"), Value(4));
    // The fourth entry of the list: index 3.
    EXPECT_EQ(*event.Find("amount"), Value(BigInteger(103)));
    // The balances are sent as texts, in contrast to the crystal amount above, which is a big
    // number value.
    EXPECT_EQ(*event.Find("soft_currency"), Value("77"));
    EXPECT_EQ(*event.Find("soft2_currency"), Value("8"));
    EXPECT_EQ(*event.Find("place"), Value("3"));
}

// For a magical card the level sent is one lower than the level held: 1 gives 0 and 5 gives 4.
// Level 0 has nothing below it and is sent as null. Other rarities keep their number, so Common at
// 0 gives 0 and Mythical at 2 gives 2.
TEST_F(CardEventsTest, AMagicalCardCountsFromItsFirstLevel) {
    struct Case {
        RarityType rarity;
        std::int32_t level;
        Value told;
    };
    const std::vector<Case> cases{{RarityType::Magical, 0, Value()},
                                  {RarityType::Magical, 1, Value(0)},
                                  {RarityType::Magical, 5, Value(4)},
                                  {RarityType::Common, 0, Value(0)},
                                  {RarityType::Mythical, 2, Value(2)}};
    for (const Case& c : cases) {
        analytics_.events.clear();
        card_ = {"SecondShaftManager", c.rarity, c.level};
        levelChanged_.OnNext("card_1");
        ASSERT_EQ(analytics_.events.size(), 1u);
        EXPECT_EQ(*analytics_.events[0].Find("item_level"), c.told) << c.level;
        EXPECT_EQ(*analytics_.events[0].Find("rarity"), Value(static_cast<std::int32_t>(c.rarity) + 1));
        // The place was never set in this test. Its key is still part of the event and holds null,
        // so Find may be dereferenced.
        EXPECT_TRUE(analytics_.events[0].Find("place")->IsNull());
    }
}

TEST_F(CardEventsTest, ACardWithoutUpgradeRewardsOrConfigIsNotTold) {
    platform::log::ScopedLogCapture log;
    // The card is found but has no crystals to look up, so nothing is sent and a message is
    // logged. That message shows the bare enum value, 4, without the one added for the event.
    card_.Rarity = RarityType::Legendary;
    levelChanged_.OnNext("card_1");
    // Fails one step earlier, at the card lookup, and must not produce an event either.
    levelChanged_.OnNext("unknown_card");
    EXPECT_TRUE(analytics_.events.empty());
    EXPECT_TRUE(log.Contains("Card upgrade rewards not found. CardRarity:4"));
}

}  // namespace
}  // namespace tobrins::analytics::events
