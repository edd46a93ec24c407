/*
 * Checks the event reward entries: how their kinds map to universal rewards, how an entry is
 * turned into typed rewards, and how the tables that hold entries read and write JSON. Crown
 * lists, key tables and swap tables share one rule: a bad entry is logged and left out while the
 * rest of the table is still read. The table tests therefore put the same entry into all three and
 * compare what is kept with the number of errors.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/EventCrownRewards.h"
#include "config/EventKeyRewards.h"
#include "config/EventRewardConfig.h"
#include "config/EventRewardTypeExtension.h"
#include "config/EventRewardsSwapConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config::eventrewardconfigstest {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

TEST(EventRewardTypeExtensionTest, EveryEventKindPaysAsItsUniversalKind) {
    // Card is the one kind whose name changes, to SpecificCard. The numbers 10 and -1 belong to no
    // event kind and must give -1, not some payable kind.
    const std::pair<EventRewardType, UniversalRewardType> cases[] = {
        {EventRewardType::Gem, UniversalRewardType::Gem},
        {EventRewardType::Elixir, UniversalRewardType::Elixir},
        {EventRewardType::Card, UniversalRewardType::SpecificCard},
        {EventRewardType::Chest, UniversalRewardType::Chest},
        {EventRewardType::MysteryPage, UniversalRewardType::MysteryPage},
        {EventRewardType::RandomScroll, UniversalRewardType::RandomScroll},
        {EventRewardType::Crystal, UniversalRewardType::Crystal},
        {EventRewardType::RandomCard, UniversalRewardType::RandomCard},
        {EventRewardType::TemporaryNoAds, UniversalRewardType::TemporaryNoAds},
        {EventRewardType::Compass, UniversalRewardType::Compass},
        {static_cast<EventRewardType>(10), static_cast<UniversalRewardType>(-1)},
        {static_cast<EventRewardType>(-1), static_cast<UniversalRewardType>(-1)},
    };
    for (const auto& [eventType, universal] : cases) {
        SCOPED_TRACE(static_cast<int>(eventType));
        EXPECT_EQ(EventRewardTypeExtension::ToUniversalReward(eventType), universal);
    }
}

TEST(EventRewardConfigTest, TypedFormsCopyWhatTheirKindUsesWhateverTheEntrysKind) {
    EventRewardConfig entry;
    entry.Type = EventRewardType::Gem;
    entry.Amount = "bi(3)";
    entry.Rarity = common::RarityType::Epic;
    entry.Id = "shaft_manager_2";

    // No typed form looks at Type: this Gem entry gives a compass or a card just as readily, so
    // the caller has to choose the form that fits the kind.
    EXPECT_EQ(entry.GetAsGemReward().Amount, "bi(3)");
    EXPECT_EQ(entry.GetAsCompassReward().Amount, "bi(3)");
    EXPECT_EQ(entry.GetAsMysteryPageReward().Amount, "bi(3)");
    EXPECT_EQ(entry.GetAsRandomScrollReward().Amount, "bi(3)");
    EXPECT_EQ(entry.GetAsRandomCardReward().Amount, "bi(3)");
    EXPECT_EQ(entry.GetAsElixirReward().Amount, "bi(3)");
    EXPECT_EQ(entry.GetAsCrystalReward().Amount, "bi(3)");
    EXPECT_EQ(entry.GetAsCardReward(),
              (EventCardReward{"bi(3)", common::RarityType::Epic, "shaft_manager_2"}));
    EXPECT_EQ(entry.GetAsChestReward().Id, "shaft_manager_2");
    // An entry has no duration field of its own; for this kind the amount carries it.
    EXPECT_EQ(entry.GetAsTemporaryNoAdsReward().Duration, "bi(3)");
}

struct EntryCase {
    const char* entry;
    // Whether the entry is kept; the same answer holds for all three tables.
    bool readable;
};

// The same entry in every kind of table that holds reward entries: a crown list, a key table and a
// swap table. An entry is kept exactly when it is readable, and each one left out is one error in
// the table's feature log.
TEST(EventRewardTablesTest, EntriesWithoutAKnownKindOrACardWithoutARarityAreLeftOut) {
    // Property and kind names match in any letter case, and a kind may be a number or a number in
    // quotes. A missing rarity matters only for cards: the Gem rows have none and are kept. Rarity
    // 6 is the last number accepted here and 7 is refused, as is kind 10.
    const EntryCase cases[] = {
        {R"({"type": "Gem", "amount": "5"})", true},
        {R"({"TYPE": "gem", "amount": "5"})", true},
        {R"({"type": 3, "id": "iron_chest"})", true},
        {R"({"type": "3", "id": "iron_chest"})", true},
        {R"({"type": "Chest", "id": "iron_chest"})", true},
        {R"({"type": "Card", "rarity": "Epic", "id": "shaft_manager_1"})", true},
        {R"({"type": "Card", "Rarity": 6, "id": "shaft_manager_1"})", true},
        {R"({"amount": "5"})", false},
        {R"({"type": null, "amount": "5"})", false},
        {R"({"type": "", "amount": "5"})", false},
        {R"({"type": "Crown", "amount": "5"})", false},
        {R"({"type": 10, "amount": "5"})", false},
        {R"({"type": -1, "amount": "5"})", false},
        {R"({"type": true})", false},
        {R"({"type": "Card", "id": "shaft_manager_1"})", false},
        {R"({"type": "Card", "rarity": "Shiny", "id": "shaft_manager_1"})", false},
        {R"({"type": "Card", "rarity": 7, "id": "shaft_manager_1"})", false},
        {R"("Gem")", false},
        {R"([{"type": "Gem"}])", false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string entry = c.entry;
        // Created anew for each case, so the error count below starts at zero.
        ScopedLogCapture log;

        // The tested entry comes first and a good Gem second, so the list has two elements or one.
        // Finding the Gem at the back shows that reading went on after a bad entry.
        const auto crowns =
            platform::json::FromJson<EventCrownRewards>(R"({"1": [)" + entry + R"(, {"type": "Gem"}]})");
        ASSERT_TRUE(crowns.has_value());
        ASSERT_TRUE(crowns->contains(1));
        EXPECT_EQ(crowns->at(1).size(), c.readable ? 2u : 1u);
        EXPECT_EQ(crowns->at(1).back().Type, EventRewardType::Gem);

        // In a map a bad entry takes only its own key with it: 3 is missing while 5 stays.
        const auto keys = platform::json::FromJson<EventKeyRewards>(R"({"1": {"3": )" + entry +
                                                                    R"(, "5": {"type": "Gem"}}})");
        ASSERT_TRUE(keys.has_value());
        EXPECT_EQ(keys->at(1).contains(3), c.readable);
        EXPECT_TRUE(keys->at(1).contains(5));

        const auto swaps = platform::json::FromJson<EventRewardsSwapConfig>(
            R"({"adventureSwapConfig": {"Compass": )" + entry + "}}");
        ASSERT_TRUE(swaps.has_value());
        EXPECT_EQ(swaps->AdventureSwapConfig.contains(EventRewardType::Compass), c.readable);

        // One capture spans all three reads, so a bad entry gives 1 + 1 + 1 = 3 errors.
        EXPECT_EQ(log.Count(LogLevel::Error), c.readable ? 0u : 3u);
        if (!c.readable) {
            // The message locates the entry by its path: by index in a list, by key in a map.
            EXPECT_TRUE(
                log.Contains("EventRewards> $['1'][0]: Entry 0 of a list of EventRewardConfig cannot be read",
                             LogLevel::Error));
            EXPECT_TRUE(log.Contains(
                "EventRewards> $['1']['3']: Entry \"3\" of a map of EventRewardConfig cannot be read",
                LogLevel::Error));
            EXPECT_TRUE(log.Contains("EventRewardsSwap> $.adventureSwapConfig.Compass: Entry \"Compass\"",
                                     LogLevel::Error));
        }
    }
}

TEST(EventRewardTablesTest, ReadEntriesKeepTheirValuesAndOrderAndWriteBackAsRead) {
    // The pieces join into one JSON text. The last one needs the delimiter j, because the )" in
    // bi(100)" would end a plain raw string. Key 10 is put before 1 to tell file order from key
    // order, and each entry spells out all four fields, as the written form does.
    const std::string text =
        R"({"10": [{"type": "Chest", "amount": "1", "rarity": "Common", "id": "silver_chest"},)"
        R"({"type": "Card", "amount": "2", "rarity": "Rare", "id": "shaft_manager_3"}],)"
        R"j("1": [{"type": "Gem", "amount": "bi(100)", "rarity": "Common", "id": ""}]})j";
    const auto crowns = platform::json::FromJson<EventCrownRewards>(text);
    ASSERT_TRUE(crowns.has_value());
    ASSERT_EQ(crowns->size(), 2u);
    EXPECT_EQ(crowns->begin()->first, 10);  // the file's order, not the keys' order
    const auto& rewards = crowns->at(10);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1],
              (EventRewardConfig{EventRewardType::Card, "2", common::RarityType::Rare, "shaft_manager_3"}));
    // Both sides are parsed before comparing, so the spaces in the text above make no difference.
    EXPECT_EQ(platform::json::Parse(platform::json::ToJson(*crowns)), platform::json::Parse(text));
}

TEST(EventRewardTablesTest, AListOrMapOfAnotherShapeIsLoggedAndReadsNothing) {
    ScopedLogCapture log;
    const auto crowns = platform::json::FromJson<EventCrownRewards>(R"({"1": {"type": "Gem"}})");
    ASSERT_TRUE(crowns.has_value());
    // The key itself is kept with an empty list; at() would throw if the whole entry had been
    // dropped.
    EXPECT_TRUE(crowns->at(1).empty());
    // The opposite mismatch, an array where the key table expects an object, ends the same way:
    // key 1 exists and holds nothing.
    const auto keys = platform::json::FromJson<EventKeyRewards>(R"({"1": [{"type": "Gem"}]})");
    ASSERT_TRUE(keys.has_value());
    EXPECT_TRUE(keys->at(1).empty());
    EXPECT_TRUE(
        log.Contains("EventRewards> $['1']: A list of EventRewardConfig is no array", LogLevel::Error));
    EXPECT_TRUE(
        log.Contains("EventRewards> $['1']: A map of EventRewardConfig is no object", LogLevel::Error));
}

}  // namespace tobrins::config::eventrewardconfigstest
